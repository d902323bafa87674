#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Vorn {

enum class EditKey { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter };

/// A component that has the keyboard.
class TextReceiver {
public:
    virtual void OnText(std::string_view text) = 0;
    virtual void OnComposition(std::string_view text) = 0;
    virtual void OnKey(EditKey key) = 0;
    /// Gives the keyboard up: the player has touched something else or pressed the back key.
    virtual void EndEditing() = 0;
    /// In screen pixels, for an input method to stay clear of.
    virtual Rect ScreenArea() const = 0;

protected:
    ~TextReceiver() = default;
};

}  // namespace Vorn
