#pragma once

#include "platform/desktop/services/DesktopScreens.h"

namespace Vorn {

/// Shares through a sheet in the game's window.
class DesktopShareSheet final : public ShareSheet {
public:
    void Share(const SharedPicture& picture) override { DesktopScreens::Instance().ShowShareSheet(picture); }
};

}  // namespace Vorn
