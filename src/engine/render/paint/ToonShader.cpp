/*
 * Draws a layer's parts in passes over one depth buffer: opaque sections, then their shells if
 * that outline is chosen, then blended sections. Draw fits the view and the layer's depth into
 * clip space and hands each section to DrawSection, which uploads the part's joints, sets blending
 * and culling and picks a program by the kind of section and ink. Programs are compiled when first
 * needed and kept. Triangles are counted across calls, and a flush follows the layer that brings
 * the count to the limit.
 */
#include "engine/render/paint/ToonShader.h"

#include <ranges>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/FrameJournal.h"
#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

constexpr float ShellSetbackMetres = 0.006F;  // So that shallow folds get no line.
/// A software driver's threads idle until they are handed pixels, while this one works through the triangles.
constexpr int TrianglesBetweenFlushes = 30'000;

constexpr const char* VertexSource = R"(
uniform vec4 rows[3 * MAX_JOINTS];
uniform vec3 viewScale, viewOffset;
uniform vec3 shell;
uniform vec4 tint;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 weights;
layout(location = 5) in vec4 joints;
out vec4 vColor;
out vec2 vUv;
out vec2 vTurn;  // How far the surface faces the light, and the viewer.

const vec3 Light = normalize(vec3(-0.44, 0.24, -0.86));

mat3x4 Joint(float index) {
    int row = 3 * int(index);
    return mat3x4(rows[row], rows[row + 1], rows[row + 2]);
}

void main() {
    // Fetching a joint is most of what a vertex costs in software, and most vertices have just one.
    mat3x4 skin = mat3x4(0);
    vec4 joint = joints, weight = weights;
    do {
        skin += Joint(joint.x) * weight.x;
        joint = joint.yzwx;
        weight = vec4(weight.yzw, 0);
    } while (weight.x > 0.0);
    vec3 point = vec4(position, 1) * skin;
    vec3 facing = normalize(vec4(normal, 0) * skin);
    if (SHELL) point += vec3(facing.xy * inversesqrt(dot(facing.xy, facing.xy) + 0.02), 1) * shell;
    gl_Position = vec4(point * viewScale + viewOffset, 1);
    vColor = color * tint;
    vUv = uv;
    vTurn = vec2(dot(facing, Light), facing.z);
})";

// Light below 0.22 gives full shadow, above about 0.29 none. The rim fades out as the square goes
// from 0.475 to 0.6, so surfaces that face the viewer get no line. Alpha from the texture and the
// vertex colour counts for blended sections; the others take the tint's alone.
constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
uniform float rim;
uniform vec4 tint;
in vec4 vColor;
in vec2 vUv;
in vec2 vTurn;
out vec4 result;

const vec3 Shadow = vec3(0.93, 0.83, 0.86);
const vec3 Ink = vec3(0.6, 0.5, 0.56);

void main() {
    vec4 color = vec4(vColor.rgb, 1);
    if (TEXTURED) color *= texture(picture, vUv);
    vec3 inked = color.rgb * mix(color.rgb, vec3(1), 0.6) * Ink;
    if (LIT) {
        float light = gl_FrontFacing ? vTurn.x : -vTurn.x;
        color.rgb *= mix(Shadow, vec3(1), clamp((light - 0.22) * 14.0, 0.0, 1.0));
    }
    if (RIM) {
        // Near a silhouette this square grows evenly with the distance from it, so its value over its slope is that
        // distance in pixels, and thick and thin shapes get much the same line.
        float square = vTurn.y * vTurn.y;
        float pixels = square / (fwidth(square) + 1e-6);
        color.rgb = mix(color.rgb, inked, clamp(min(rim + 0.5 - pixels, (0.6 - square) * 8.0), 0.0, 1.0));
    }
    if (SHELL) color.rgb = inked;
    result = BLENDED ? color * vColor.a : vec4(color.rgb, 1) * tint.a;
})";

// In the order of the names in ProgramFor; change both together.
enum Uniform { Rows, ViewScale, ViewOffset, Tint, ShellOffset, RimPixels };

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace

void ToonShader::Draw(const MeshLayer& layer, const Rect& view, const Viewport& viewport, Outline outline) {
    // The slack leaves room for the shell, which lies one setback behind, and keeps the depth
    // range above zero for a flat layer.
    const float slack = 2 * ShellSetbackMetres * layer.metre;
    const Vec3 min(view.Min(), layer.min.z - slack);
    // A view from x = 10 to 30 gives a scale of 0.1 and an offset of -2, so 10 lands at -1 and 30
    // at 1.
    const Vec3 scale = 2.0F / (Vec3(view.Max(), layer.max.z + slack) - min);
    const View uniforms{scale, -1.0F - min * scale, static_cast<float>(viewport.size.y) / view.height};
    const auto drawPart = [&](const MeshLayer::Part& part, bool blended, Ink ink) {
        for (std::size_t i = 0; i < part.mesh->sections.size(); ++i) {
            const Mesh::Section& section = part.mesh->sections[i];
            if (section.blended != blended || (section.unlit && ink == Ink::Shell)) continue;
            DrawSection(layer, part, i, section.unlit ? Ink::None : ink, uniforms);
        }
    };

    const Gpu::Calls calls(_gpu);
    viewport.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clothes and hair come after the body. Drawn first, they spare the shading of what they hide.
    for (const MeshLayer::Part& part : layer.parts | std::views::reverse) {
        drawPart(part, false, outline == Outline::Rim ? Ink::Rim : Ink::None);
    }
    if (outline == Outline::Shell) {
        // After the opaque sections, so that the depth test hides the shell except where it
        // reaches past them.
        for (const MeshLayer::Part& part : layer.parts) drawPart(part, false, Ink::Shell);
    }
    // Blended sections are tested against depth but do not write it, so they do not hide each
    // other.
    glDepthMask(GL_FALSE);
    for (const MeshLayer::Part& part : layer.parts) drawPart(part, true, Ink::None);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (_unflushedTriangles >= TrianglesBetweenFlushes) {
        glFlush();
        _unflushedTriangles = 0;
    }
}

void ToonShader::DrawSection(const MeshLayer& layer, const MeshLayer::Part& part, std::size_t index, Ink ink,
                             const View& view) {
    const Mesh::Section& section = part.mesh->sections[index];
    const MeshUploads::Upload& uploaded = _uploads.Get(part.mesh);
    const Program& program = ProgramFor(section, ink);
    const float width = layer.Outline();
    program.Use();
    glUniform4fv(program.Uniform(Rows), 3 * static_cast<int>(part.mesh->joints.size()), &layer.rows[part.firstRow].x);
    glUniform3fv(program.Uniform(ViewScale), 1, &view.scale.x);
    glUniform3fv(program.Uniform(ViewOffset), 1, &view.offset.x);
    glUniform4f(program.Uniform(Tint), part.tint.r, part.tint.g, part.tint.b, part.tint.a);
    glUniform3f(program.Uniform(ShellOffset), width, width, ShellSetbackMetres * layer.metre);
    glUniform1f(program.Uniform(RimPixels), width * view.pixelsPerUnit);
    if (section.picture) glBindTexture(GL_TEXTURE_2D, uploaded.textures[index]->Name());
    Switch(GL_BLEND, section.blended || part.tint.a < 1);
    Switch(GL_CULL_FACE, !section.doubleSided || ink == Ink::Shell);
    // The shell swaps front and back, so that culling leaves its far side showing as a line round
    // the mesh. A mirrored part swaps them once more, so a mirrored shell is back at GL_CCW.
    glFrontFace(part.mirrored != (ink == Ink::Shell) ? GL_CW : GL_CCW);
    uploaded.triangles.Draw(section.firstIndex, section.indexCount);
    _unflushedTriangles += section.indexCount / 3;
}

const Program& ToonShader::ProgramFor(const Mesh::Section& section, Ink ink) {
    // In software every line of a shader is paid for, so each kind of section has its own.
    const bool textured = section.picture != nullptr;
    // The shell's ink is worked out before the light, so lighting it would change nothing.
    const bool lit = !section.unlit && ink != Ink::Shell;
    const std::tuple key(textured, lit, section.blended, ink);
    if (const auto found = _programs.find(key); found != _programs.end()) return found->second;
    const std::string defines = fmt::format(
        "const int MAX_JOINTS = {};\n"
        "const bool TEXTURED = {}, LIT = {}, BLENDED = {}, RIM = {}, SHELL = {};\n",
        Mesh::MaxJoints, textured, lit, section.blended, ink == Ink::Rim, ink == Ink::Shell);
    const auto uniforms = {"rows", "viewScale", "viewOffset", "tint", "shell", "rim"};
    const FrameJournal::Note note("compile shader");
    return _programs.try_emplace(key, _gpu, defines, VertexSource, FragmentSource, uniforms).first->second;
}

}  // namespace Vorn
