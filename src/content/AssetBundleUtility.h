#pragma once

#include <string>
#include <string_view>

#include "platform/Device.h"

namespace Vorn {
enum class BundleServerType { Dev, DQ, LIVE, Max };
}

/// Which content server is asked, and how its folders are laid out.
namespace Vorn::AssetBundleUtility {

constexpr std::string_view AssetBundlesOutputPath = "AssetBundlesData";
constexpr std::string_view DefaultBundlePath = "Assets/Drosselin/AssetBundles/";
constexpr std::string_view BundleforderPath = "AssetBundles";
constexpr std::string_view RuntimeforderPath = "RuntimeLoadResource";
constexpr std::string_view DefaultforderPath = "DefaultResource";

/// The folders below the host. Dev and DQ share the second.
constexpr std::string_view LiveFolder = "velvanique-live";
constexpr std::string_view TestFolder = "velvanique-ios";

/// LIVE until it is set.
BundleServerType CDNType();
std::string BundleServerURL();
/// Holds for every download from now on.
void SetBundleServer(BundleServerType type);
/// With a closing slash; empty for what is no server.
std::string GetBundleServerURL(BundleServerType type);

/// The platform's folder on a server, which is also the name of its manifest.
std::string GetPlatformName();
std::string GetPlatformForAssetBundles(DevicePlatform platform);

}  // namespace Vorn::AssetBundleUtility
