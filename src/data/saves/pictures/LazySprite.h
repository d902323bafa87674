#pragma once

#include <string>

#include "engine/render/sprite/Sprite.h"

namespace Vorn {

/// The picture beside a record. It costs nothing until it is first asked for, so a thousand posts load at once. In
/// authored data it is a resource path; in a save file it is an empty text that nobody reads.
class LazySprite {
public:
    LazySprite() = default;
    explicit LazySprite(Asset<Sprite> sprite) : _sprite(std::move(sprite)) {}
    static LazySprite OfFile(std::string file) { return {Source::File, std::move(file)}; }
    static LazySprite OfResource(std::string path) { return {Source::Resource, std::move(path)}; }

    /// Null when there is no such picture.
    const Asset<Sprite>& Get() const;

private:
    enum class Source { Resolved, File, Resource };
    LazySprite(Source source, std::string path) : _source(source), _path(std::move(path)) {}

    mutable Source _source = Source::Resolved;
    std::string _path;
    mutable Asset<Sprite> _sprite;
};

template <>
struct Codec<LazySprite> {
    static void Read(const Value& value, LazySprite& field, const ReadContext& context);
    static Value Write(const LazySprite&) { return ""; }
};

}  // namespace Vorn
