/*
 * Checks that looking up an address gives an empty string when the kind of server or the chosen
 * environment has no entry, and that query parameters are escaped.
 */
#include "services/network/NetworkUtility.h"
#include "support/device/DeviceTest.h"

namespace Vorn {
namespace {

using NetworkTest = DeviceTest;

TEST_F(NetworkTest, AnEnvironmentWithoutAnEntryHasNoAddress) {
    EXPECT_EQ(NetworkUtility::GetServerURL(ServerType::GameServer), "https://game.example.com");
    EXPECT_EQ(NetworkUtility::GetServerURL(ServerType::Max), "");
    EXPECT_EQ(NetworkUtility::GetServerURL(GameServerType::Dev)->_tcpServerInfo.ToString(), "192.168.0.10:38309");
    NetworkUtility::SetServerType(GameServerType::Max);
    EXPECT_EQ(NetworkUtility::GetServerURL(ServerType::GameServer), "");
}

TEST_F(NetworkTest, AQueryIsPercentEncoded) {
    EXPECT_EQ(NetworkUtility::AddParameterQuery("a", "/b", {}), "a/b");
    // Names are escaped like values, and é becomes its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(NetworkUtility::AddParameterQuery("a", "/b", {{"x", "1"}, {"y=", "é &/#"}}),
              "a/b?x=1&y%3D=%C3%A9%20%26%2F%23");
}

}  // namespace
}  // namespace Vorn
