/*
 * Loads assets from a list of folders and keeps them by type and path, so that a second request
 * gets the same object. The caller's decoder turns the file found into the asset.
 */
#include "engine/assets/Assets.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/FrameJournal.h"
#include "engine/core/TypeName.h"

namespace Vorn {
namespace {

// Paths are also built from downloaded tables.
bool StaysInside(const std::filesystem::path& path) {
    // Compares whole path components: Skin/../a is refused, Skin/a..b is not.
    return !path.empty() && path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

// The folder added last is searched first, so its files win over those of earlier ones.
void Assets::AddFolder(std::filesystem::path folder) { _folders.insert(_folders.begin(), std::move(folder)); }

std::shared_ptr<void> Assets::Load(std::string_view path, const std::type_info& type,
                                   std::span<const std::string_view> extensions, Decoder decode) {
    // The type is part of the key because the result is an untyped pointer: one path loaded as two
    // types must give two assets.
    std::string key = fmt::format("{} {}", type.name(), path);
    if (const auto found = _loaded.find(key); found != _loaded.end()) return found->second;
    if (!StaysInside(path)) return nullptr;

    for (const auto& folder : _folders) {
        for (const std::string_view extension : extensions) {
            const auto file = folder / fmt::format("{}{}", path, extension);
            if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored)) continue;
            const FrameJournal::Note note(extension);  // The journal names a kind of resource by its extension.
            auto asset = decode(AssetFile(file));
            // If decode throws, nothing is stored and the next request tries again.
            _loaded.emplace(std::move(key), asset);
            return asset;
        }
    }
    // A miss is not remembered, so a folder added later can still supply the asset.
    return nullptr;
}

void Assets::ThrowMissing(std::string_view path, const std::type_info& type, const Value& where) {
    where.Fail(fmt::format("there is no {} '{}'", TypeName(type), path));
}

Asset<TextAsset> TextAsset::Decode(const AssetFile& file) {
    return std::make_shared<TextAsset>(TextAsset{file.Bytes()});
}

}  // namespace Vorn
