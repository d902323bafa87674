#pragma once

#include <string>

#include "engine/scene/RectTransform.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Base of the lists and their cells: a component that lives in a canvas rectangle.
class ViewController : public CommonBehaviour {
public:
    /// Throws when the object has none.
    RectTransform& Rectangle() const {
        RectTransform* rectangle = Object().Rectangle();
        return rectangle ? *rectangle : Object().RequireComponent<RectTransform>();
    }

    virtual std::string Title() const { return {}; }
    virtual void SetTitle(const std::string& /*title*/) {}
};

}  // namespace Vorn
