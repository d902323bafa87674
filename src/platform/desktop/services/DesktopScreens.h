#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"

namespace Vorn {

/// The screens that a phone's system would show for its services, and that on the desktop are shown inside the game's
/// window. They need the toolkit and the tables, so the application provides them.
class DesktopScreens {
public:
    /// `cropAt` is where the square lies along the picture's longer side, from 0 (left or top) to 1.
    using Chosen = std::function<void(const GalleryPick& pick, float cropAt)>;

    static DesktopScreens& Instance() { return Runtime::Get<DesktopScreens>(); }
    virtual ~DesktopScreens() = default;

    /// The text of a description key in the player's language, for the errors that she is shown.
    virtual std::string TextOf(std::string_view key) const = 0;

    // One is open at a time: a new one dismisses the last, which then answers as if the user had closed it.
    virtual void ShowPromotion(std::function<void(bool watchedToTheEnd)> closed) = 0;
    /// Per cent, by id.
    virtual void ShowAchievements(const std::map<std::string, double>& progress, std::int64_t bestScore) = 0;
    virtual void ShowLeaderboard(std::int64_t bestScore) = 0;
    virtual void ShowShareSheet(const SharedPicture& picture) = 0;
    virtual void ShowPicker(const std::filesystem::path& folder, bool cropSquare, Chosen chosen) = 0;
};

}  // namespace Vorn
