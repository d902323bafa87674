/*
 * Reads recipe values as typed data and refuses what does not fit. The readers build on each
 * other: Items treats a single value as a list of one, Numbers checks the length, and the vector
 * and point readers rest on those. Fail does not return, so the code after a check may rely on
 * what it tested.
 */
#include "bake/model/recipe/Entry.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace Vorn::Modelling {

void Entry::Fail(const std::string& what) const { _value->Fail(what); }

void Entry::Allow(const Keys& keys, const Keys& moreKeys) const {
    for (const Value::Member& member : _value->Members()) {
        // The stray member does the failing, so that the message points at its place and not at
        // the whole map.
        if (std::ranges::count(keys, member.key) + std::ranges::count(moreKeys, member.key) == 0) {
            member.value.Fail("'" + member.key + "' means nothing here");
        }
    }
}

std::vector<Entry> Entry::Items() const {
    if (!IsList()) return {*this};
    return {_value->Items().begin(), _value->Items().end()};
}

std::vector<Entry> Entry::Items(std::string_view key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<Entry>();
}

std::vector<std::pair<std::string, Entry>> Entry::Members() const {
    std::vector<std::pair<std::string, Entry>> members;
    for (const Value::Member& member : _value->Members()) members.emplace_back(member.key, member.value);
    return members;
}

float Entry::Positive() const {
    if (Number() <= 0) Fail("expected a number above 0");
    return Number();
}

std::vector<float> Entry::Numbers(size_t count) const {
    std::vector<float> numbers;
    for (const Entry& item : Items()) numbers.push_back(item.Number());
    if (numbers.size() != count) Fail("expected a list of " + std::to_string(count) + " numbers");
    return numbers;
}

glm::vec2 Entry::Pair() const {
    const std::vector<float> numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

glm::vec3 Entry::Vector() const {
    if (!IsList()) return glm::vec3(Number());
    const std::vector<float> numbers = Numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<glm::vec4> Entry::Path() const {
    std::vector<glm::vec4> path;
    for (const Entry& item : Items()) {
        const std::vector<float> numbers = item.Numbers(4);
        path.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
    if (path.size() < 2) Fail("expected at least two points");
    return path;
}

std::vector<glm::vec2> Entry::Outline() const {
    std::vector<glm::vec2> outline;
    for (const Entry& item : Items()) outline.push_back(item.Pair());
    if (outline.size() < 2) Fail("expected at least two points");
    return outline;
}

glm::mat4 Entry::Placement() const {
    const glm::vec3 scale = Vector("scale", glm::vec3(1));
    // A zero on any axis would leave Surface::Transform without an inverse for the normals.
    // Negative scales pass, and an odd number of them mirrors the piece.
    if (scale.x * scale.y * scale.z == 0) Fail("a scale of 0 leaves nothing");
    return glm::translate(glm::mat4(1), Vector("at", glm::vec3(0))) *
           glm::mat4_cast(Turn(Vector("turn", glm::vec3(0)))) * glm::scale(glm::mat4(1), scale);
}

int Entry::Count(std::string_view key, int otherwise, int least) const {
    // The fallback is not held to `least`: with a fallback of 0 and a least of 2, an absent key
    // gives 0, yet a written 1 is refused.
    if (!Has(key)) return otherwise;
    const int count = (*_value)[key].AsInt();
    if (count < least) (*this)[key].Fail("expected at least " + std::to_string(least));
    return count;
}

glm::quat Turn(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    // The rightmost turn applies first. [0, 90, 0] takes +z to +x, and [90, 0, 0] takes +z to -y.
    return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

}  // namespace Vorn::Modelling
