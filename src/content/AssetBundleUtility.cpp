/*
 * Holds the choice of content server and derives from it the address and the platform folder that
 * downloads are built on.
 */
#include "content/AssetBundleUtility.h"

#include <fmt/core.h>

#include "content/AssetBundleManager.h"
#include "platform/Config.h"

namespace Vorn::AssetBundleUtility {
namespace {

struct Choice {
    BundleServerType _bundleServerType = BundleServerType::LIVE;
};

}  // namespace

BundleServerType CDNType() { return Runtime::Get<Choice>()._bundleServerType; }

std::string BundleServerURL() { return GetBundleServerURL(CDNType()); }

void SetBundleServer(BundleServerType type) {
    // Stored before the manager is told, because the manager reads the choice back from here.
    Runtime::Get<Choice>()._bundleServerType = type;
    AssetBundleManager::Instance().SetDevelopmentAssetBundleServer();
}

std::string GetBundleServerURL(BundleServerType type) {
    // Max only marks the end of the range, so it gets an empty address like any value outside it.
    if (type < BundleServerType::Dev || type >= BundleServerType::Max) return {};
    const std::string_view folder = type == BundleServerType::LIVE ? LiveFolder : TestFolder;
    return fmt::format("{}/{}/", Config::Instance().Text("content.url"), folder);
}

std::string GetPlatformName() { return GetPlatformForAssetBundles(Device::Instance().Platform()); }

std::string GetPlatformForAssetBundles(DevicePlatform platform) {
    // There is no default case, so compilers that check switches can point out a platform added to
    // the enum but not here.
    switch (platform) {
        case DevicePlatform::Android: return "Android";
        case DevicePlatform::iOS: return "iOS";
        case DevicePlatform::OSX: return "OSX";
        case DevicePlatform::Windows: return "Windows";
        case DevicePlatform::WebGL: return "WebGL";
        case DevicePlatform::Linux: return "Linux";
    }
    return {};
}

}  // namespace Vorn::AssetBundleUtility
