#pragma once

#include <string>

#include "framework/behaviour/CommonBehaviour.h"
#include "framework/util/ObjectPool.h"

namespace Vorn {

class DragMoveDecorationObject;
class DragRotateDecorationObject;
class DragScaleDecorationObject;
class Image;
class InputField;
class Text;
struct DecorationItemCSVData;

/// The pooled shell of a sticker or a speech bubble. A negative x scale mirrors it, all but its text.
class DecorationUIItemController final : public CommonBehaviour {
public:
    using Pool = ObjectPool<Ref<DecorationUIItemController>>;

    static void Describe(Type<DecorationUIItemController>& type);

    /// Tells it from the other placed items; -1 when it is not placed.
    int ObjectIndex() const { return _objectIndex; }
    /// Its decoration row.
    int ItemIndex() const { return _itemIndex; }
    bool IsSpeechBubble() const;

    // The local values of the three handles.
    Vec3 Posiiton() const;
    Vec3 Scale() const;
    void SetScale(Vec3 scale);
    Quat Rotation() const;
    void SetRotation(Quat rotation);

    InputField& SpeechBubbleInputField() const;
    Text& SpeechBubbleRealText() const;
    SceneObject& InputTextRectTransform() const { return *_inputTextTransform; }
    const std::string& SpeechBubbleText() const;
    void SetSpeechBubbleText(const std::string& text);
    /// Takes what was typed, without its emoji.
    void EditSpeechBubbleText(const std::string& text);

    /// Shows a decoration row: its picture, its touch rectangle and, for a bubble, an empty text.
    void SetItem(int itemIndex, int objectIndex);
    void SetParent(SceneObject* parent, Vec3 position, Vec3 scale, Quat rotation);
    void SetDragSize(float width, float height);
    void SetReverse();
    /// Makes it upright, unmirrored and its own size, and selects it.
    void SetReset();

    void SetControllerWrapper(Pool::Handle wrapper) { _wrapper = wrapper; }
    /// Gives the shell back to its pool; a second call does nothing.
    void DeleteObject();
    /// It was dropped into the bin.
    void DeleteObjectCallback();
    /// For the pool: undoes all that its last user did.
    void OnReleased();

    /// A drag brings it to the front; a click only selects it.
    void DragBegin();
    void DragEnd() {}
    void OnClickUI();

    Ref<DragMoveDecorationObject> DragMoveObject;
    Ref<DragRotateDecorationObject> DragRotateObject;
    Ref<DragScaleDecorationObject> DragScaleObject;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void SetUpText(const DecorationItemCSVData& row);

    Ref<Image> _itemImage;
    Ref<Image> _dragImage;
    Ref<InputField> _inputField;
    Ref<Text> _inputFieldRealText;  // The field's label.
    Ref<SceneObject> _inputTextTransform;
    Ref<Text> _hintText;

    int _itemIndex = 0;
    int _objectIndex = -1;
    Pool::Handle _wrapper;
    Ref<SceneObject> _parentTransform;
};

}  // namespace Vorn
