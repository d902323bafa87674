#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Vorn {

/// The words of a command line, taken off one by one. Asking for what is not there throws std::invalid_argument.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    /// Throws when anything is left.
    void End() const;

    std::string_view Word();
    /// All that is left, spaces included.
    std::string Rest();
    double Number(double min, double max);
    int Count();
    /// Takes the last word off when it is a number and not the only word.
    std::optional<Arguments> TrailingNumber();
    /// What is left is exactly two numbers.
    bool IsPoint() const;

    /// The meaning of the one word that is left.
    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::string expected;
        for (const auto& [word, meaning] : choices) {
            if (word == _rest) return meaning;
            expected.append(expected.empty() ? "" : "|").append(word);
        }
        Fail(expected, _rest);
    }

    [[noreturn]] static void Fail(std::string_view expected, std::string_view found);

private:
    std::string_view _rest;
};

}  // namespace Vorn
