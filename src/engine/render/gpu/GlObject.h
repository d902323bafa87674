#pragma once

#include <memory>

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

}  // namespace Vorn
