#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, as bytes in a string.
namespace Vorn::Files {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces a file so that a crash at any moment leaves the old content or the new, never a mix. Makes missing
/// folders. On failure the old file is untouched, the reason is logged as a warning and the result is false.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view bytes);

/// False when the file is still there afterwards.
bool Remove(const std::filesystem::path& file);

enum class WriteStep { Open, Write, Sync, Rename };

/// Lets a test break Write: while this lives, a step fails when `fails` says so.
class WriteFault {
public:
    using Test = std::function<bool(WriteStep, const std::filesystem::path&)>;

    explicit WriteFault(Test fails);
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
};

}  // namespace Vorn::Files
