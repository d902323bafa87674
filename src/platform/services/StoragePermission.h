#pragma once

#include <functional>

#include "engine/core/Runtime.h"

namespace Vorn {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

/// The user's leave to read and add to the gallery.
class StoragePermission {
public:
    static StoragePermission& Instance() { return Runtime::Get<StoragePermission>(); }
    virtual ~StoragePermission() = default;

    virtual bool IsGranted() const = 0;
    /// Answers once, on the main thread, perhaps before returning.
    virtual void Request(std::function<void(PermissionAnswer)> answer) = 0;
};

}  // namespace Vorn
