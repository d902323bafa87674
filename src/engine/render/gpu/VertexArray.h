#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gpu/GlObject.h"

namespace Vorn {

/// Vertices and the indices of their triangles, on the Gpu.
class VertexArray {
public:
    struct Attribute {
        enum class Type { Float, Byte };

        std::size_t offset;
        int count;
        Type type = Type::Float;
    };

    /// The attributes take the shader's locations in order.
    VertexArray(Gpu& gpu, std::size_t stride, std::initializer_list<Attribute> attributes);

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw(int firstIndex, int indexCount) const;

private:
    GlObject _array;
    GlObject _vertices;
    GlObject _indices;
};

}  // namespace Vorn
