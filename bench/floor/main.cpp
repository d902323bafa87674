/// The least that a frame could cost on this machine's OpenGL ES: as many full-screen layers and skinned triangles as
/// a frame of the game puts on the screen, drawn plainly, with no game around them. Prints the median frame in
/// milliseconds, each finished with glFinish. Exits with 1 when there is no OpenGL ES 3 to be had.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace {

// Must equal the size of the bones array in DollVertex, where it is written out as 48. Pose makes
// this many matrices, and the upload sends as many.
constexpr int Bones = 48;
constexpr int DollsAcross = 4;   // The rectangles that the triangles are spread over, side by side.
constexpr int WarmUpFrames = 5;  // Shaders are compiled and buffers settle in at the first draws.

constexpr const char* LayerVertex = R"(#version 300 es
layout(location = 0) in vec2 position;
out vec2 vUv;
void main() {
    gl_Position = vec4(position * 2.0 - 1.0, 0, 1);
    vUv = position;
})";

constexpr const char* LayerFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 vUv;
out vec4 result;
void main() { result = texture(picture, vUv); })";

// Weighed as a doll's vertices are, and lit in two tones.
constexpr const char* DollVertex = R"(#version 300 es
uniform mat4 bones[48];
uniform vec2 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in uvec4 joints;
layout(location = 4) in vec4 weights;
out vec2 vUv;
out float vLight;
void main() {
    mat4 skin = bones[joints.x] * weights.x + bones[joints.y] * weights.y + bones[joints.z] * weights.z +
                bones[joints.w] * weights.w;
    vec4 point = skin * vec4(position, 1);
    gl_Position = vec4(point.xy * toClip - 1.0, point.z, 1);
    vUv = uv;
    vLight = dot(normalize(mat3(skin) * normal), normalize(vec3(-0.44, 0.24, -0.86)));
})";

// The light is a steep ramp between two tones: at 0.22 and below the colour is tinted, from about
// 0.29 it is full, and 0.25 gives a mix of 0.42. Alpha is written as 1, so the dolls are opaque
// whatever their picture holds.
constexpr const char* DollFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 vUv;
in float vLight;
out vec4 result;
void main() {
    vec4 color = texture(picture, vUv);
    result = vec4(color.rgb * mix(vec3(0.93, 0.83, 0.86), vec3(1), clamp((vLight - 0.22) * 14.0, 0.0, 1.0)), 1);
})";

// Uploaded as it lies in memory, 40 bytes to a vertex. MakeDolls describes each field to GL by its
// offset, so a field changed here needs its attribute call changed there.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t joints[4];
    // Read as fractions of 255, so the four should add up to 255 for the skin matrix to be a true
    // average.
    std::uint8_t weights[4];
};

// Must come before any GL call. There is no window and no surface, so drawing needs the
// framebuffer that Target makes. The context is left to live as long as the process.
void Context() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLContext context = EGL_NO_CONTEXT;
    // Each step runs only if the one before succeeded. Any failure leaves the context at
    // EGL_NO_CONTEXT, so the one check below covers them all.
    if (display && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        throw std::runtime_error("no OpenGL ES 3 context could be made");
    }
}

GLuint Shader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Zero-filled, and GL ends the text with a null within the given size; a longer log is cut
        // short.
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
    }
    return shader;
}

GLuint Program(const char* vertex, const char* fragment) {
    // The shaders name their attribute locations themselves, so nothing has to be bound before
    // linking.
    const GLuint program = glCreateProgram();
    glAttachShader(program, Shader(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, Shader(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("a program does not link");
    return program;
}

/// Stripes of colour and of transparency, premultiplied, so that no two neighbouring texels are alike.
GLuint Picture(int width, int height, int seed) {
    std::vector<std::uint8_t> texels(4 * static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* texel = &texels[4 * (static_cast<std::size_t>(y) * width + x)];
            // Squares of 16 texels in diagonal bands, one band in three opaque. With seed 0 the
            // square at the corner has 255 and the next one along x has 96; another seed shifts
            // the bands.
            const int alpha = (x / 16 + y / 16 + seed) % 3 == 0 ? 255 : 96;
            // Scaling by alpha is what makes the colour premultiplied: at x = 100 and seed 0, 300
            // % 256 is 44, which is stored as 16 where alpha is 96. No channel can exceed its
            // alpha.
            texel[0] = static_cast<std::uint8_t>((x * 3 + seed * 50) % 256 * alpha / 255);
            texel[1] = static_cast<std::uint8_t>((y * 5 + seed * 80) % 256 * alpha / 255);
            texel[2] = static_cast<std::uint8_t>((x + y) % 256 * alpha / 255);
            texel[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default minifying filter wants mipmaps, and only level 0 is uploaded: without this the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Makes the offscreen colour and depth buffers and leaves them bound. Nothing binds another
// framebuffer later, so all of main's drawing lands here.
void Target(int width, int height) {
    GLuint framebuffer = 0;
    std::array<GLuint, 2> buffers{};
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, buffers.data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the target is incomplete");
    }
    glViewport(0, 0, width, height);
}

/// The layers, each a quad over the whole screen but the last, which covers what is left over of a whole one.
GLuint Layers(double screens) {
    std::vector<float> corners;
    // 2.5 screens give tops of 1, 1 and 0.5, so three quads, the same count as the ceil in main. 0
    // gives none, and main then draws no layer.
    for (double left = screens; left > 0; left -= 1) {
        const auto top = static_cast<float>(std::min(left, 1.0));
        // Two triangles of six corners in all, which is why main steps through the buffer by 6
        // vertices a layer.
        corners.insert(corners.end(), {0, 0, 1, 0, 1, top, 0, 0, 1, top, 0, top});
    }
    GLuint array = 0, buffer = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this moment, so main need only bind the
    // array.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return array;
}

/// A doll stands for a closed body: a sheet that bulges towards the viewer, and one behind it that faces away and is
/// culled, as a body's back is. Each vertex follows four bones of its neighbourhood.
struct Doll {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Left, bottom, width and height are in pixels; the shader's toClip turns them into clip
    // space. The triangle count is a goal that rounding to whole rows and columns can miss
    // slightly, and at least one cell is made.
    Doll(float left, float bottom, float width, float height, std::size_t triangles) {
        // Two sheets of two triangles to a cell, the cells about square.
        const double cells = std::max(1.0, static_cast<double>(triangles) / 4);
        // For 4000 triangles on 144 by 512 pixels there are 1000 cells: the root of 281.25 rounds
        // to 17 columns, and 1000 / 17 to 59 rows. That is 1003 cells, or 4012 triangles.
        const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(cells * width / height))));
        const int rows = std::max(1, static_cast<int>(std::lround(cells / columns)));
        // -1 is the front sheet: a smaller depth is nearer.
        for (const float side : {-1.0F, 1.0F}) {
            // The second sheet's indices must start after the vertices of the first.
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (int row = 0; row <= rows; ++row) {
                for (int column = 0; column <= columns; ++column) {
                    const float u = static_cast<float>(column) / columns, v = static_cast<float>(row) / rows;
                    // 1 in the middle and 0 along the rim, so the two sheets meet at their edges.
                    // With side at -1 the middle of the front lies at a depth of -0.5, well inside
                    // the clip range.
                    const float bulge = (1 - (2 * u - 1) * (2 * u - 1)) * (1 - (2 * v - 1) * (2 * v - 1));
                    Vertex vertex{{left + u * width, bottom + v * height, side * 0.5F * bulge},
                                  {(2 * u - 1) * 0.5F, (2 * v - 1) * 0.5F, side},
                                  {u, v},
                                  {},
                                  {102, 77, 51, 25}};
                    // Splits the sheet into 7 by 7 patches numbered 0 to 48. The remainder below
                    // keeps the joints inside the bones array: the last patch, 48, follows bones
                    // 0, 3, 6 and 9.
                    const int bone = (row * 7 / (rows + 1)) * 7 + column * 7 / (columns + 1);
                    for (int i = 0; i < 4; ++i) vertex.joints[i] = static_cast<std::uint8_t>((bone + i * 3) % Bones);
                    vertices.push_back(vertex);
                }
            }
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    // A row holds one vertex more than it has cells. With 17 columns, the cell at
                    // row 1, column 2 of the first sheet has its low corner at 20 and the one
                    // above it at 38.
                    const std::uint32_t low = first + row * (columns + 1) + column, high = low + columns + 1;
                    // The front sheet turns anticlockwise to the viewer, the back one clockwise.
                    if (side < 0) {
                        indices.insert(indices.end(), {low, low + 1, high + 1, low, high + 1, high});
                    } else {
                        indices.insert(indices.end(), {low, high + 1, low + 1, low, high, high + 1});
                    }
                }
            }
        }
    }
};

struct DollBuffers {
    GLuint array = 0;
    GLsizei indexCount = 0;
};

// Joins the dolls into one vertex and one index buffer, so that a single draw call covers them
// all. With no triangles asked for, indexCount stays 0 and that call draws nothing.
DollBuffers MakeDolls(int width, int height, std::size_t triangles) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const float dollWidth = 0.8F * static_cast<float>(width) / DollsAcross,
                dollHeight = 0.4F * static_cast<float>(height);
    // Without the check for 0, four dolls of one cell each would still be made, since Doll never
    // goes below that. For the same reason any small count above 0 gives at least 16 triangles.
    for (int i = 0; i < DollsAcross && triangles > 0; ++i) {
        // Each doll fills 80% of its quarter with 10% free on either side: at a width of 720 the
        // second runs from 198 to 342.
        const Doll doll(static_cast<float>(width) * (i + 0.1F) / DollsAcross, 0.3F * static_cast<float>(height),
                        dollWidth, dollHeight, triangles / DollsAcross);
        // Taken before the vertices are appended, as the doll's own indices count from 0.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const std::uint32_t index : doll.indices) indices.push_back(first + index);
        vertices.insert(vertices.end(), doll.vertices.begin(), doll.vertices.end());
    }
    DollBuffers dolls{.indexCount = static_cast<GLsizei>(indices.size())};
    std::array<GLuint, 2> buffers{};
    glGenVertexArrays(1, &dolls.array);
    glBindVertexArray(dolls.array);
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // This binding is stored in the vertex array, so it must be made while that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    // With a buffer bound, GL takes this pointer argument as a byte offset into it.
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    for (GLuint attribute = 0; attribute < 5; ++attribute) glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), at(offsetof(Vertex, joints)));
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, weights)));
    return dolls;
}

/// The bones sway a little from frame to frame, so that every frame is skinned anew.
std::vector<float> Pose(int frame) {
    std::vector<float> matrices;
    for (int bone = 0; bone < Bones; ++bone) {
        // At most 0.02 radians either way. The bone's number shifts the phase, so that the bones
        // do not move in step; a full sway takes about 63 frames.
        const float turn = 0.02F * std::sin(0.1F * static_cast<float>(frame) + static_cast<float>(bone));
        const float c = std::cos(turn), s = std::sin(turn);
        // Column by column, as GL reads it without transposing: a turn about z, then in the last
        // four a shift of at most 0.08 pixels.
        matrices.insert(matrices.end(), {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 4 * s, 4 * s, 0, 1});
    }
    return matrices;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App flags("Times plain drawing of a frame's load.");
    double screens = 0;
    std::size_t triangles = 0;
    int frames = 80;
    int width = 720, height = 1280;
    flags.add_option("--layers", screens, "Full-screen layers, blended; a fraction covers part of a screen")
        ->check(CLI::NonNegativeNumber);
    flags.add_option("--triangles", triangles, "Skinned triangles, spread over a few doll-sized rectangles");
    flags.add_option("--frames", frames, "Frames timed")->check(CLI::PositiveNumber);
    flags.add_option("--width", width)->check(CLI::Range(64, 8192));
    flags.add_option("--height", height)->check(CLI::Range(64, 8192));
    // Returns from main by itself on --help or a bad flag, before any context is made.
    CLI11_PARSE(flags, argc, argv);

    try {
        Context();
        Target(width, height);
        const GLuint layerProgram = Program(LayerVertex, LayerFragment);
        const GLuint dollProgram = Program(DollVertex, DollFragment);
        const GLuint layers = Layers(screens);
        const auto layerCount = static_cast<int>(std::ceil(screens));
        // As large as the target, so a full layer reads about one texel to a pixel.
        const std::array pictures{Picture(width, height, 0), Picture(width, height, 1), Picture(width, height, 2)};
        const GLuint dollPicture = Picture(512, 512, 3);
        const DollBuffers dolls = MakeDolls(width, height, triangles);

        std::vector<double> times;
        // By default 85 frames are drawn and the last 80 kept. Since --frames must be positive,
        // times is never empty when the median is read.
        for (int frame = 0; frame < WarmUpFrames + frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

            glUseProgram(dollProgram);
            // Uniforms go to the program in use, so glUseProgram has to come first. Posing the
            // bones is inside the timed span, and GL copies the matrices before the temporary
            // vector dies.
            glUniformMatrix4fv(glGetUniformLocation(dollProgram, "bones"), Bones, GL_FALSE, Pose(frame).data());
            // Pixel 0 lands on -1 and, at a width of 720, pixel 720 on 1.
            glUniform2f(glGetUniformLocation(dollProgram, "toClip"), 2.0F / static_cast<float>(width),
                        2.0F / static_cast<float>(height));
            glBindTexture(GL_TEXTURE_2D, dollPicture);
            glEnable(GL_DEPTH_TEST);
            // By GL's defaults clockwise faces are dropped, so every vertex is skinned but about
            // half of the triangles reach the pixels.
            glEnable(GL_CULL_FACE);
            glBindVertexArray(dolls.array);
            glDrawElements(GL_TRIANGLES, dolls.indexCount, GL_UNSIGNED_INT, nullptr);
            glDisable(GL_CULL_FACE);
            // The layers have no depth of their own and must blend over all that is there, dolls
            // included.
            glDisable(GL_DEPTH_TEST);

            glUseProgram(layerProgram);
            glEnable(GL_BLEND);
            // The source factor is ONE because the texels are already multiplied by alpha; using
            // alpha here would darken them twice.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glBindVertexArray(layers);
            for (int layer = 0; layer < layerCount; ++layer) {
                glBindTexture(GL_TEXTURE_2D, pictures[layer % pictures.size()]);
                glDrawArrays(GL_TRIANGLES, 6 * layer, 6);
            }
            glDisable(GL_BLEND);
            // Waits until the drawing is really done. Without it the clock could stop while the
            // commands were merely queued.
            glFinish();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            if (frame >= WarmUpFrames) times.push_back(took.count());
        }
        // GL keeps an error until it is asked for, so one question after the loop also catches
        // what went wrong in the set-up.
        if (glGetError() != GL_NO_ERROR) throw std::runtime_error("a call failed");
        std::ranges::sort(times);
        // The upper middle for an even count: of 80 times, the 41st. On failure stdout stays
        // empty, which is how a caller reading it can tell.
        std::printf("%.2f\n", times[times.size() / 2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velvane-floor: %s\n", error.what());
        return 1;
    }
    return 0;
}
