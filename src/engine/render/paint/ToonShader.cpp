#include "engine/render/paint/ToonShader.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

constexpr float OutlineMetres = 0.007F;

constexpr const char* VertexSource = R"(
uniform vec4 rows[3 * MAX_JOINTS];
uniform vec3 viewScale, viewOffset;
uniform vec4 tint;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 weights;
layout(location = 5) in vec4 joints;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

mat3x4 Joint(float index) {
    int row = 3 * int(index);
    return mat3x4(rows[row], rows[row + 1], rows[row + 2]);
}

void main() {
    mat3x4 skin = Joint(joints.x) * weights.x;
    if (INFLUENCES > 1) skin += Joint(joints.y) * weights.y;
    if (INFLUENCES > 2) skin += Joint(joints.z) * weights.z + Joint(joints.w) * weights.w;
    gl_Position = vec4(vec4(position, 1) * skin * viewScale + viewOffset, 1);
    vNormal = normalize(vec4(normal, 0) * skin);
    vUv = uv;
    vColor = color * tint;
})";

constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
uniform float outline;
uniform float solidAlpha;  // Negative for a blended material.
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 result;

const vec3 Light = normalize(vec3(-0.42, 0.36, -0.83));
const vec3 Shadow = vec3(0.93, 0.83, 0.86);
const vec3 Ink = vec3(0.29, 0.21, 0.28);

void main() {
    vec4 color = vec4(vColor.rgb, 1);
#if TEXTURED
    color *= texture(picture, vUv);
#endif
#if LIT
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    color.rgb *= mix(Shadow, vec3(1), clamp((dot(normal, Light) - 0.42) * 24.0, 0.0, 1.0));

    // Near a silhouette the square of the normal's z grows evenly with the distance from it, so its value over its
    // slope is that distance in pixels, and thick and thin shapes get the same line.
    float facing = normal.z * normal.z;
    float distance = facing * inversesqrt(dFdx(facing) * dFdx(facing) + dFdy(facing) * dFdy(facing) + 1e-12);
    float line = clamp(outline + 0.5 - distance, 0.0, 1.0) * clamp((0.55 - facing) * 8.0, 0.0, 1.0);
    color.rgb = mix(color.rgb, color.rgb * 0.42 + Ink * 0.5 * color.a, line);
#endif
    result = solidAlpha < 0.0 ? color * vColor.a : vec4(color.rgb, 1) * solidAlpha;
})";

enum Uniform { Rows, ViewScale, ViewOffset, Tint, Outline, SolidAlpha };

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace

ToonShader::Uploaded::Uploaded(Gpu& gpu, const std::shared_ptr<const Mesh>& source)
    : mesh(source),
      triangles(gpu, sizeof(Mesh::Vertex),
                {{offsetof(Mesh::Vertex, position), 3},
                 {offsetof(Mesh::Vertex, normal), 3},
                 {offsetof(Mesh::Vertex, uv), 2},
                 {offsetof(Mesh::Vertex, color), 4},
                 {offsetof(Mesh::Vertex, weights), 4},
                 {offsetof(Mesh::Vertex, joints), 4, VertexArray::Attribute::Type::Byte}}) {
    triangles.Fill(std::as_bytes(std::span(source->vertices)), source->indices);
    for (const Mesh::Section& section : source->sections) {
        auto& texture = textures.emplace_back();
        if (!section.picture) continue;
        Bitmap picture = section.picture->Fitted(gpu.MaxTextureSize());
        if (section.blended) picture.Premultiply();
        texture = std::make_unique<Texture>(gpu, picture.Size(), Texture::Format::Rgba, picture.Pixels().data());
        texture->MakeMipmaps(section.repeats);
    }
}

void ToonShader::Draw(const MeshLayer& layer, const Rect& view, const Viewport& viewport) {
    const float slack = 0.01F * layer.metre;
    const Vec3 min(view.Min(), layer.min.z - slack);
    const Vec3 scale = 2.0F / (Vec3(view.Max(), layer.max.z + slack) - min);
    const float pixelsPerMetre = layer.metre * static_cast<float>(viewport.size.y) / view.height;
    const View uniforms{scale, -1.0F - min * scale, OutlineMetres * pixelsPerMetre};

    const Gpu::Calls calls(_gpu);
    viewport.ClearFramebuffer(Color::Clear());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (const bool blended : {false, true}) {
        glDepthMask(!blended);
        for (const MeshLayer::Part& part : layer.parts) {
            for (std::size_t i = 0; i < part.mesh->sections.size(); ++i) {
                if (part.mesh->sections[i].blended == blended) DrawSection(layer, part, i, uniforms);
            }
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void ToonShader::DrawSection(const MeshLayer& layer, const MeshLayer::Part& part, std::size_t index, const View& view) {
    const Mesh::Section& section = part.mesh->sections[index];
    const Uploaded& uploaded = Upload(part.mesh);
    const Program& program = ProgramFor(section);
    program.Use();
    glUniform4fv(program.Uniform(Rows), 3 * static_cast<int>(part.mesh->joints.size()), &layer.rows[part.firstRow].x);
    glUniform3fv(program.Uniform(ViewScale), 1, &view.scale.x);
    glUniform3fv(program.Uniform(ViewOffset), 1, &view.offset.x);
    glUniform4f(program.Uniform(Tint), part.tint.r, part.tint.g, part.tint.b, part.tint.a);
    glUniform1f(program.Uniform(Outline), view.outline);
    glUniform1f(program.Uniform(SolidAlpha), section.blended ? -1 : part.tint.a);
    if (section.picture) glBindTexture(GL_TEXTURE_2D, uploaded.textures[index]->Name());
    Switch(GL_BLEND, section.blended || part.tint.a < 1);
    Switch(GL_CULL_FACE, !section.doubleSided);
    glFrontFace(part.mirrored ? GL_CW : GL_CCW);
    uploaded.triangles.Draw(section.firstIndex, section.indexCount);
}

const ToonShader::Uploaded& ToonShader::Upload(const std::shared_ptr<const Mesh>& mesh) {
    const auto found = _meshes.find(mesh.get());
    if (found != _meshes.end() && !found->second.mesh.expired()) return found->second;
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.mesh.expired(); });
    return _meshes.try_emplace(mesh.get(), _gpu, mesh).first->second;
}

const Program& ToonShader::ProgramFor(const Mesh::Section& section) {
    // Reading joints is most of what a vertex costs in software, so no shader reads more of them than it must.
    const int influences = section.influences > 2 ? 4 : section.influences;
    const std::tuple key(influences, section.picture != nullptr, !section.unlit);
    if (const auto found = _programs.find(key); found != _programs.end()) return found->second;
    const std::string defines =
        fmt::format("#define MAX_JOINTS {}\n#define INFLUENCES {}\n#define TEXTURED {:d}\n#define LIT {:d}\n",
                    Mesh::MaxJoints, influences, std::get<1>(key), std::get<2>(key));
    const auto uniforms = {"rows", "viewScale", "viewOffset", "tint", "outline", "solidAlpha"};
    return _programs.try_emplace(key, _gpu, defines, VertexSource, FragmentSource, uniforms).first->second;
}

}  // namespace Vorn
