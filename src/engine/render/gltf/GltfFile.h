#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetFile.h"
#include "engine/render/model/MeshPicture.h"

namespace tinygltf {
class Model;
}

namespace Vorn {

/// A parsed .glb file, and the checked way to its data. Every failure is a DataError that names the file.
class GltfFile {
public:
    explicit GltfFile(const AssetFile& file);

    const tinygltf::Model& Data() const { return *_data; }
    /// The file's name without folder and extension.
    std::string Stem() const;

    template <class T>
    const T& At(const std::vector<T>& list, int index) const {
        if (index < 0 || index >= std::ssize(list)) Fail("an index is out of range");
        return list[index];
    }

    /// The finite numbers of an accessor, `width` to an element.
    std::vector<float> Numbers(int accessor, int width) const;
    /// The elements of an accessor of up to four numbers each; what they lack comes from `fill`.
    std::vector<Vec4> Vectors(int accessor, Vec4 fill = {}) const;
    /// A list from the JSON, or `fill` when it is absent.
    Vec4 Vector(const std::vector<double>& numbers, Vec4 fill) const;
    std::shared_ptr<const MeshPicture> Picture(int image) const;

    [[noreturn]] void Fail(const std::string& problem) const;

    // The file's z points at the viewer and ours away.
    static Vec3 ToEngine(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }
    static Quat ToEngineRotation(Vec4 xyzw) { return glm::normalize(Quat(xyzw.w, -xyzw.x, -xyzw.y, xyzw.z)); }
    static Mat4 ToEngine(Mat4 matrix);

private:
    std::string_view View(int index) const;

    std::string _name;
    std::shared_ptr<tinygltf::Model> _data;
};

}  // namespace Vorn
