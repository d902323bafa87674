#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/gpu/GlObject.h"

namespace Vorn {

/// A vertex and a fragment shader, linked.
class Program {
public:
    /// `defines` goes ahead of both sources. Throws GpuError with the compiler's words.
    Program(Gpu& gpu, const std::string& defines, const char* vertex, const char* fragment,
            std::initializer_list<const char*> uniforms);

    void Use() const;
    /// The location of the uniform that was listed at that index.
    int Uniform(std::size_t index) const { return _uniforms[index]; }

private:
    GlObject _object;
    std::vector<int> _uniforms;
};

}  // namespace Vorn
