#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetFile.h"
#include "engine/core/Runtime.h"
#include "engine/core/Yaml.h"
#include "engine/core/describe/Type.h"

namespace Vorn {

/// A loaded resource, shared by all who use it. In data it is the resource's path.
template <class T>
using Asset = std::shared_ptr<T>;

/// Makes a T from a file's bytes; throws DataError. A described record is read from YAML. Any other type says how:
///
///     static constexpr std::string_view Extensions[] = {".png"};
///     static Asset<Sprite> Decode(const AssetFile& file);
template <class T>
Asset<T> DecodeAsset(const AssetFile& file) {
    if constexpr (requires { T::Decode(file); }) {
        return T::Decode(file);
    } else {
        return std::make_shared<T>(FromValue<T>(Yaml::Parse(file.Bytes(), file.Name())));
    }
}

/// The built-in resources, by path without extension ("UI/gear"). Each is decoded once and then kept.
class Assets {
public:
    static Assets& Instance() { return Runtime::Get<Assets>(); }

    /// Adds a folder to look in, ahead of the earlier ones.
    void AddFolder(std::filesystem::path folder);

    /// Null when there is no such resource, or the path would leave the folders. Throws DataError for a broken one.
    template <class T>
    Asset<T> Load(std::string_view path) {
        const auto decode = [](const AssetFile& file) -> std::shared_ptr<void> { return DecodeAsset<T>(file); };
        if constexpr (requires { T::Extensions; }) {
            return std::static_pointer_cast<T>(Load(path, typeid(T), T::Extensions, decode));
        } else {
            return std::static_pointer_cast<T>(Load(path, typeid(T), RecordExtensions, decode));
        }
    }

    /// As Load, but a missing resource is a DataError too.
    template <class T>
    Asset<T> Require(std::string_view path) {
        auto asset = Load<T>(path);
        if (!asset) ThrowMissing(path, typeid(T), {});
        return asset;
    }

    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type, const Value& where);

private:
    using Decoder = std::shared_ptr<void> (*)(const AssetFile&);
    static constexpr std::string_view RecordExtensions[] = {".yaml"};

    std::shared_ptr<void> Load(std::string_view path, const std::type_info& type,
                               std::span<const std::string_view> extensions, Decoder decode);

    std::vector<std::filesystem::path> _folders;
    std::unordered_map<std::string, std::shared_ptr<void>> _loaded;
};

/// A file's text, as it is.
struct TextAsset {
    static constexpr std::string_view Extensions[] = {".csv", ".txt"};
    static Asset<TextAsset> Decode(const AssetFile& file);

    std::string text;
};

/// A player's file never names a resource: it is written as an empty text and passed over when read.
template <class T>
struct Codec<Asset<T>> {
    static void Read(const Value& value, Asset<T>& field, const ReadContext& context) {
        field = nullptr;
        if (context.lenient || value.IsNull()) return;
        field = Assets::Instance().Load<T>(value.AsText());
        if (!field) Assets::ThrowMissing(value.AsText(), typeid(T), value);
    }
    static Value Write(const Asset<T>&) { return ""; }
};

}  // namespace Vorn
