/*
 * Parses a binary glTF model from memory and hands out its numbers, vectors and pictures,
 * converted and checked. The constructor fills the model that all later reads share. Numbers finds
 * its bytes through View, and Vectors builds on Numbers, so indices and ranges are checked in one
 * place before a byte is read. Whatever does not fit ends in Fail, which throws.
 */
#include "engine/render/gltf/GltfFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <tiny_gltf.h>

#include "engine/core/Value.h"

namespace Vorn {

namespace {

// Copies the bytes out with memcpy, since a number in the buffer need not be aligned for its type.
// A normalized integer is divided by its type's largest value: a byte of 255 gives 1, and a signed
// -128 gives -128/127, which is raised to -1.
template <class T>
float ReadNumber(const char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0F) : number;
}

using NumberReader = float (*)(const char*, bool);

// Gives null for a component type that is not listed, which Numbers turns into a failure.
NumberReader ReaderOf(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
        default: return nullptr;
    }
}

}  // namespace

GltfFile::GltfFile(const AssetFile& file) : _name(file.Name()), _data(std::make_shared<tinygltf::Model>()) {
    // Needed only while parsing, as the model's buffers hold their own copy of the data.
    const std::string bytes = file.Bytes();
    tinygltf::TinyGLTF loader;
    // Pictures go through our own decoders, and a model reaches no other file.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    loader.SetFsCallbacks({});
    std::string error;
    std::string warning;
    bool loaded = false;
    try {
        loaded = loader.LoadBinaryFromMemory(_data.get(), &error, &warning,
                                             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    } catch (const std::exception& failure) {
        // What the loader throws takes the same way out as what it reports, so callers meet one
        // kind of error.
        error = failure.what();
    }
    // Only the first line of the loader's message is kept; without a line break, find gives npos
    // and substr keeps it all.
    if (!loaded) Fail(error.substr(0, error.find('\n')));
}

std::string GltfFile::Stem() const { return std::filesystem::path(_name).stem().string(); }

// The result points into the model's buffer, so it must not outlive the model.
std::string_view GltfFile::View(int index) const {
    const tinygltf::BufferView& view = At(_data->bufferViews, index);
    const auto& buffer = At(_data->buffers, view.buffer).data;
    // The offset is checked first, because the unsigned subtraction after it would wrap round if
    // the offset were larger than the buffer.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        Fail("a view reaches past its buffer");
    }
    return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

std::vector<float> GltfFile::Numbers(int accessor, int width) const {
    const tinygltf::Accessor& source = At(_data->accessors, accessor);
    const NumberReader read = ReaderOf(source.componentType);
    if (!read || source.sparse.isSparse || tinygltf::GetNumComponentsInType(source.type) != width) {
        Fail("an accessor is of the wrong kind");
    }
    const std::string_view view = View(source.bufferView);
    const std::size_t numberSize = tinygltf::GetComponentSizeInBytes(source.componentType);
    const std::size_t size = numberSize * width;
    // A stride of 0 means tightly packed. Three floats take 12 bytes, so a byteStride of 0 gives
    // 12, and one of 32 steps over what is interleaved between them.
    const std::size_t stride = std::max(_data->bufferViews[source.bufferView].byteStride, size);
    // A count of 0 is ruled out before 1 is taken from it. The last element needs only its own
    // size, not a whole stride: 3 elements of 12 bytes at a stride of 16 need 2 * 16 + 12 = 44
    // bytes.
    if (source.count == 0 || source.count > view.size() || source.byteOffset > view.size() ||
        (source.count - 1) * stride + size > view.size() - source.byteOffset) {
        Fail("an accessor is empty or reaches past its view");
    }

    std::vector<float> numbers;
    numbers.reserve(source.count * width);
    for (std::size_t element = 0; element < source.count; ++element) {
        const char* bytes = view.data() + source.byteOffset + element * stride;
        for (int i = 0; i < width; ++i) numbers.push_back(read(bytes + i * numberSize, source.normalized));
    }
    if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); })) {
        Fail("a number is not finite");
    }
    return numbers;
}

std::vector<Vec4> GltfFile::Vectors(int accessor, Vec4 fill) const {
    // The clamp keeps the width within a Vec4 and above 0 for the division below. A 4x4 matrix has
    // 16 numbers, so it asks Numbers for a width of 4 and fails there.
    const int width = std::clamp(tinygltf::GetNumComponentsInType(At(_data->accessors, accessor).type), 1, 4);
    const std::vector<float> numbers = Numbers(accessor, width);
    std::vector<Vec4> vectors(numbers.size() / width, fill);
    const float* number = numbers.data();
    for (Vec4& vector : vectors) {
        for (int i = 0; i < width; ++i) vector[i] = *number++;
    }
    return vectors;
}

Vec4 GltfFile::Vector(const std::vector<double>& numbers, Vec4 fill) const {
    // A list of two numbers replaces x and y and leaves z and w of `fill`; numbers after the
    // fourth are ignored.
    for (int i = 0; i < std::min<std::ptrdiff_t>(std::ssize(numbers), 4); ++i) {
        if (std::abs(numbers[i]) > std::numeric_limits<float>::max()) Fail("a number is not finite");
        fill[i] = static_cast<float>(numbers[i]);
    }
    return fill;
}

std::shared_ptr<const MeshPicture> GltfFile::Picture(int image) const {
    // The picture gets its own copy of the encoded bytes. An image outside the model's buffers has
    // no buffer view, and its negative index fails.
    return std::make_shared<MeshPicture>(std::string(View(At(_data->images, image).bufferView)), _name);
}

void GltfFile::Fail(const std::string& problem) const { throw DataError(_name + ": damaged model: " + problem); }

// Mirrors z on both sides of the matrix, first its input and then its output. A z translation of 5
// becomes -5, while a z scale of 2 is negated twice and stays 2.
Mat4 GltfFile::ToEngine(Mat4 matrix) {
    matrix[2] = -matrix[2];
    for (int column = 0; column < 4; ++column) matrix[column].z = -matrix[column].z;
    return matrix;
}

}  // namespace Vorn
