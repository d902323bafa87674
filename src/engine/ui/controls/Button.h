#pragma once

#include <vector>

#include "engine/scene/BoundCall.h"
#include "engine/ui/controls/Selectable.h"

namespace Vorn {

/// Runs its `onClick` calls, then raises Clicked, when it is tapped while interactable.
class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<> Clicked;

private:
    std::vector<BoundCall> _onClick;
};

}  // namespace Vorn
