#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Vorn {

/// Marks a component's method for a development tool to show as a button.
struct ButtonAttribute {
    explicit ButtonAttribute(std::string method, std::string label = {}, bool onlyWhilePlaying = false)
        : methodName(std::move(method)),
          labelName(label.empty() ? methodName : std::move(label)),
          playOnly(onlyWhilePlaying) {}

    bool shouldDraw(bool isPlaying) const { return isPlaying || !playOnly; }
    /// Null when the component describes no method of that name.
    const MethodInfo* GetMethod(const Component& component) const { return component.Info().FindMethod(methodName); }

    std::string methodName;
    std::string labelName;
    bool playOnly;
};

}  // namespace Vorn
