#include "engine/render/paint/ToonShader.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

constexpr const char* VertexSource = R"(
uniform vec4 rows[3 * MAX_JOINTS];
uniform vec3 viewScale, viewOffset;
uniform vec4 tint;
uniform float outline;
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
    vNormal = normalize(vec4(normal, 0) * skin);
    vec3 world = vec4(position, 1) * skin;
    if (OUTLINE == 1) world += (vNormal + vec3(0, 0, 0.5)) * outline;  // Set back, so that shallow folds get no line.
    gl_Position = vec4(world * viewScale + viewOffset, 1);
    vUv = uv;
    vColor = color * tint;
})";

constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
uniform float rim;  // Pixels; negative for none.
uniform float solidAlpha;  // Negative for a blended material.
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 result;

const vec3 Light = normalize(vec3(-0.44, 0.24, -0.86));
const vec3 Shadow = vec3(0.93, 0.83, 0.86);
const vec3 Ink = vec3(0.6, 0.5, 0.56);

void main() {
    vec4 color = vec4(vColor.rgb, 1);
#if TEXTURED
    color *= texture(picture, vUv);
#endif
    vec3 ink = color.rgb * mix(color.rgb, vec3(1), 0.6) * Ink;
#if OUTLINE
    color.rgb = ink;
#elif LIT
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    color.rgb *= mix(Shadow, vec3(1), clamp((dot(normal, Light) - 0.22) * 14.0, 0.0, 1.0));

    // Near a silhouette the square of the normal's z grows evenly with the distance from it, so its value over its
    // slope is that distance in pixels, and thick and thin shapes get the same line.
    float facing = normal.z * normal.z;
    float distance = facing * inversesqrt(dFdx(facing) * dFdx(facing) + dFdy(facing) * dFdy(facing) + 1e-12);
    color.rgb = mix(color.rgb, ink, clamp(rim + 0.5 - distance, 0.0, 1.0) * clamp((0.45 - facing) * 8.0, 0.0, 1.0));
#endif
    result = solidAlpha < 0.0 ? color * vColor.a : vec4(color.rgb, 1) * solidAlpha;
})";

enum Uniform { Rows, ViewScale, ViewOffset, Tint, Outline, Rim, SolidAlpha };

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

void ToonShader::Draw(const MeshLayer& layer, const Rect& view, const Viewport& viewport, Lines lines) {
    const float slack = 2 * layer.Outline();
    const Vec3 min(view.Min(), layer.min.z - slack);
    const Vec3 scale = 2.0F / (Vec3(view.Max(), layer.max.z + slack) - min);
    const float rim = lines == Lines::Quick ? layer.Outline() * static_cast<float>(viewport.size.y) / view.height : -1;
    const View uniforms{scale, -1.0F - min * scale, layer.Outline(), rim};

    const Gpu::Calls calls(_gpu);
    viewport.ClearFramebuffer(Color::Clear());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (const Pass pass : {Pass::Solid, Pass::Outline, Pass::Blended}) {
        if (pass == Pass::Outline && lines == Lines::Quick) continue;
        glDepthMask(pass != Pass::Blended);
        glCullFace(pass == Pass::Outline ? GL_FRONT : GL_BACK);
        for (const MeshLayer::Part& part : layer.parts) {
            for (std::size_t i = 0; i < part.mesh->sections.size(); ++i) {
                const Mesh::Section& section = part.mesh->sections[i];
                if (section.blended != (pass == Pass::Blended) || (section.unlit && pass == Pass::Outline)) continue;
                DrawSection(layer, part, i, pass, uniforms);
            }
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void ToonShader::DrawSection(const MeshLayer& layer, const MeshLayer::Part& part, std::size_t index, Pass pass,
                             const View& view) {
    const Mesh::Section& section = part.mesh->sections[index];
    const Uploaded& uploaded = Upload(part.mesh);
    const Program& program = ProgramFor(section, pass);
    program.Use();
    glUniform4fv(program.Uniform(Rows), 3 * static_cast<int>(part.mesh->joints.size()), &layer.rows[part.firstRow].x);
    glUniform3fv(program.Uniform(ViewScale), 1, &view.scale.x);
    glUniform3fv(program.Uniform(ViewOffset), 1, &view.offset.x);
    glUniform4f(program.Uniform(Tint), part.tint.r, part.tint.g, part.tint.b, part.tint.a);
    glUniform1f(program.Uniform(Outline), view.outline);
    glUniform1f(program.Uniform(Rim), view.rim);
    glUniform1f(program.Uniform(SolidAlpha), section.blended ? -1 : part.tint.a);
    if (section.picture) glBindTexture(GL_TEXTURE_2D, uploaded.textures[index]->Name());
    Switch(GL_BLEND, section.blended || part.tint.a < 1);
    Switch(GL_CULL_FACE, !section.doubleSided || pass == Pass::Outline);
    glFrontFace(part.mirrored ? GL_CW : GL_CCW);
    uploaded.triangles.Draw(section.firstIndex, section.indexCount);
}

const ToonShader::Uploaded& ToonShader::Upload(const std::shared_ptr<const Mesh>& mesh) {
    const auto found = _meshes.find(mesh.get());
    if (found != _meshes.end() && !found->second.mesh.expired()) return found->second;
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.mesh.expired(); });
    return _meshes.try_emplace(mesh.get(), _gpu, mesh).first->second;
}

const Program& ToonShader::ProgramFor(const Mesh::Section& section, Pass pass) {
    // Reading joints is most of what a vertex costs in software, so no shader reads more of them than it must.
    const int influences = section.influences > 2 ? 4 : section.influences;
    const std::tuple key(influences, section.picture != nullptr, !section.unlit, pass == Pass::Outline);
    if (const auto found = _programs.find(key); found != _programs.end()) return found->second;
    const std::string defines = fmt::format(
        "#define MAX_JOINTS {}\n#define INFLUENCES {}\n#define TEXTURED {:d}\n#define LIT {:d}\n"
        "#define OUTLINE {:d}\n",
        Mesh::MaxJoints, influences, std::get<1>(key), std::get<2>(key), std::get<3>(key));
    const auto uniforms = {"rows", "viewScale", "viewOffset", "tint", "outline", "rim", "solidAlpha"};
    return _programs.try_emplace(key, _gpu, defines, VertexSource, FragmentSource, uniforms).first->second;
}

}  // namespace Vorn
