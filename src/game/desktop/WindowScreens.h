#pragma once

#include "engine/core/Ref.h"
#include "platform/desktop/services/DesktopScreens.h"

namespace Vorn {

class SystemScreen;

/// Makes each of the desktop's screens from its template in Prefabs/Desktop.
class WindowScreens final : public DesktopScreens {
public:
    /// The components of those templates.
    static void RegisterTypes();

    std::string TextOf(std::string_view key) const override;
    void ShowPromotion(std::function<void(bool)> closed) override;
    void ShowAchievements(const std::map<std::string, double>& progress, std::int64_t bestScore) override;
    void ShowLeaderboard(std::int64_t bestScore) override;
    void ShowShareSheet(const SharedPicture& picture) override;
    void ShowPicker(const std::filesystem::path& folder, bool cropSquare, Chosen chosen) override;

private:
    template <class T>
    T& Open(const char* name);

    Ref<SystemScreen> _open;
};

}  // namespace Vorn
