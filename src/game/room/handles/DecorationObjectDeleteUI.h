#pragma once

#include "engine/core/Color.h"
#include "framework/behaviour/SceneSingleton.h"

namespace Vorn {

class CanvasGroup;
class Image;

/// The bin that shows while a thing is dragged, and the areas that bound the drag in a room and in a mission stage.
class DecorationObjectDeleteUI final : public SceneSingleton<DecorationObjectDeleteUI> {
public:
    static void Describe(Type<DecorationObjectDeleteUI>& type);

    void SetEnable(bool enable);
    /// Lights the bin while the finger is over it.
    void SetInside(bool isInside);

    const RectTransform& InsideCheckObject() const;
    /// The mission's during a mission stage; null when the scene has none.
    const RectTransform* OutsideCheckObject() const;
    const RectTransform* OutsideOverlapsObject() const;

private:
    void OnInstanceCreated() override;

    Ref<Image> _bgImage;
    Color _defaultBGColor;
    Color _insideBGColor;
    Ref<Image> _iconImage;
    Color _defaultIconColor;
    Color _insideIconColor;
    Ref<RectTransform> _outSideRectTransform;
    Ref<RectTransform> _outSideOverlapsRectTransform;
    Ref<RectTransform> _missionOutSideRectTransform;
    Ref<RectTransform> _missionOutSideOverlapsRectTransform;
    float _deleteDefaultPosY = -539;
    float _deleteMissionPosY = -166;
    Ref<CanvasGroup> _coveredGroup;  // What lies where the bin shows, and makes way for it.
};

}  // namespace Vorn
