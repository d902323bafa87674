#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Value.h"

namespace Vorn::Modelling {

/// A place in a recipe, read as numbers, vectors and names. Whatever does not fit throws, naming the file and line.
/// The document must outlive it.
class Entry {
public:
    using Keys = std::vector<std::string_view>;

    explicit Entry(const Value& value) : _value(&value) {}

    [[noreturn]] void Fail(const std::string& what) const;
    /// Fails unless this is a map whose every key is in one of the lists.
    void Allow(const Keys& keys, const Keys& moreKeys = {}) const;

    bool IsList() const { return _value->IsList(); }
    bool IsMap() const { return _value->IsMap(); }
    bool Has(std::string_view key) const { return IsMap() && _value->Find(key); }
    Entry operator[](std::string_view key) const { return Entry((*_value)[key]); }
    /// Anything but a list counts as a list of one.
    std::vector<Entry> Items() const;
    /// None when the key is absent.
    std::vector<Entry> Items(std::string_view key) const;
    std::vector<std::pair<std::string, Entry>> Members() const;

    const std::string& Text() const { return _value->AsText(); }
    float Number() const { return _value->AsFloat(); }
    bool Truth() const { return _value->AsBool(); }
    float Positive() const;
    std::vector<float> Numbers(size_t count) const;
    glm::vec2 Pair() const;
    /// [x, y, z], or one number for all three.
    glm::vec3 Vector() const;
    /// At least two points of [x, y, z, radius].
    std::vector<glm::vec4> Path() const;
    /// At least two points of [x, y].
    std::vector<glm::vec2> Outline() const;
    /// The map's `scale`, then `turn` (degrees about z, then x, then y), then `at`.
    glm::mat4 Placement() const;

    bool Flag(std::string_view key) const { return Has(key) && (*this)[key].Truth(); }
    float Number(std::string_view key, float otherwise) const { return Has(key) ? (*this)[key].Number() : otherwise; }
    /// A whole number of at least `least`.
    int Count(std::string_view key, int otherwise, int least = 1) const;
    glm::vec3 Vector(std::string_view key, glm::vec3 otherwise) const {
        return Has(key) ? (*this)[key].Vector() : otherwise;
    }

private:
    const Value* _value;
};

/// The rotation that recipes and motions mean by [x, y, z] degrees: about z, then x, then y.
glm::quat Turn(glm::vec3 degrees);

}  // namespace Vorn::Modelling
