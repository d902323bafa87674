#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"

namespace Vorn {

struct SharedPicture {
    std::string subject;
    std::string text;
    std::string title;  ///< Of the sheet.
    std::filesystem::path file;
};

/// Offers the user ways to pass a picture on.
class ShareSheet {
public:
    static ShareSheet& Instance() { return Runtime::Get<ShareSheet>(); }
    virtual ~ShareSheet() = default;

    virtual void Share(const SharedPicture& picture) = 0;
};

}  // namespace Vorn
