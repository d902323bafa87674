#pragma once

#include <memory>
#include <set>
#include <utility>

namespace Vorn {

class GlObjects;
class Gpu;

/// Owns one GL name. The Gpu deletes at its end what is still there, so the two may end in either order.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GlObject(Gpu& gpu, Kind kind);
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    unsigned Name() const { return _name; }

private:
    std::weak_ptr<GlObjects> _owner;
    Kind _kind;
    unsigned _name = 0;
};

/// The names that are alive in one context, which must be current when this ends.
class GlObjects {
public:
    ~GlObjects();

private:
    friend class GlObject;
    std::set<std::pair<GlObject::Kind, unsigned>> _names;
};

}  // namespace Vorn
