#pragma once

#include <string>
#include <vector>

#include "engine/scene/BoundCall.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/input/TextReceiver.h"

namespace Vorn {

/// A text that the player edits after a tap, shown in a `label`. It takes no drags, so those go to an ancestor; with
/// `passClicks` the tap goes on to one too.
class InputField : public Selectable, public TextReceiver {
public:
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return _text; }
    /// Drops what cannot be typed here or passes the limit. On a change it runs the `onValueChanged` calls and raises
    /// ValueChanged, whose listeners may set the text again.
    void SetText(std::string text);
    Text& Label() const { return *_label; }

    /// In code points; 0 for none. It holds from the next change on.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }

    bool IsEditing() const { return _editing; }
    /// Takes the keyboard, with the caret at the end.
    void BeginEditing();
    /// If it was being edited: keeps what was being composed, runs the `onEndEdit` calls and raises EditEnded. Hiding
    /// the field does this too.
    void EndEditing() override;

    void OnPointerClick(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnKey(EditKey key) override;
    Rect ScreenArea() const override;

    Signal<const std::string&> ValueChanged;
    Signal<const std::string&> EditEnded;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Replace(std::size_t from, std::size_t to, std::string_view text);
    void MoveCaret(std::size_t byte);
    void Show();
    void ShowCaret();

    std::string _text;
    Ref<Text> _label;
    Ref<SceneObject> _placeholder;  // Shown while the field is empty and not being edited.
    int _characterLimit = 0;
    bool _multiLine = false;
    bool _passClicks = false;
    std::vector<BoundCall> _onValueChanged;
    std::vector<BoundCall> _onEndEdit;

    bool _editing = false;
    std::size_t _caret = 0;  // In bytes.
    std::string _composition;
    double _caretMovedAt = 0;
};

}  // namespace Vorn
