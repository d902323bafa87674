/*
 * Holds a UTF-8 text with a byte caret and, apart from it, the composition that is not yet
 * committed. Edits go through Replace, which filters the new text, moves the caret and only then
 * tells the listeners. MoveCaret snaps the caret to a character start and redraws through Show,
 * which puts the composition into the label at the caret. BeginEditing and EndEditing register and
 * unregister the field as the receiver of Input's text.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/controls/TypedText.h"
#include "engine/ui/graphics/TextBlock.h"
#include "engine/ui/input/Input.h"

namespace Vorn {
namespace {

constexpr double BlinkSeconds = 1;
constexpr float FarAway = 1e5F;

// UTF-8 continuation bytes have the form 10xxxxxx, so the mask gives 0x80 for them alone: 0xC3
// starts a character, 0xA9 does not.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::size_t CountCharacters(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

/// The start of the character that holds this byte, or the text's end.
std::size_t CharacterStart(std::string_view text, std::size_t byte) {
    if (byte >= text.size()) return text.size();
    while (byte > 0 && !StartsCharacter(text[byte])) --byte;
    return byte;
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::_text)
        .Field("label", &InputField::_label)
        .Field("placeholder", &InputField::_placeholder)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("multiLine", &InputField::_multiLine)
        .Field("passClicks", &InputField::_passClicks)
        .Field("onValueChanged", &InputField::_onValueChanged)
        .Field("onEndEdit", &InputField::_onEndEdit);
}

void InputField::SetText(std::string text) { Replace(0, _text.size(), text); }

void InputField::BeginEditing() {
    if (_editing || !IsUsable()) return;
    Input& input = Input::Instance();
    // An InputField that ends its edit sets the receiver to null, so this has to come before the
    // registration below.
    if (TextReceiver* other = input.GetTextReceiver()) other->EndEditing();
    input.SetTextReceiver(this);
    _editing = true;
    MoveCaret(_text.size());
}

void InputField::EndEditing() {
    // The flag is cleared first, so a nested call, such as from a listener that disables the
    // field, returns here.
    if (!std::exchange(_editing, false)) return;
    Input::Instance().SetTextReceiver(nullptr);
    // A copy, because OnText clears `_composition` before it inserts what its argument views.
    OnText(std::string(_composition));

    // The bound calls and the signal both get this copy, even if one of them changes the field.
    const std::string text = _text;
    const Value offered(text);
    RunAll(_onEndEdit, {&offered, 1});
    EditEnded(text);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!_editing) {
        BeginEditing();
    } else if (_label && _composition.empty()) {
        const auto point = ScreenPoints::ToLocal(_label->Object(), event.position);
        if (point) MoveCaret(_label->Block().ByteAt(*point));
    }
    if (_passClicks) SendEvent(NearestHandler<PressHandler>(Object().Parent()), &PressHandler::OnPointerClick, event);
}

void InputField::OnText(std::string_view text) {
    _composition.clear();
    Replace(_caret, _caret, text);
}

void InputField::OnComposition(std::string_view text) {
    // The room is in code points, which are never more than the bytes, so it drops nothing here.
    // The character limit applies once OnText commits the text.
    _composition = TypedText::Fitted(_text.substr(0, _caret), text, {}, false, text.size());
    MoveCaret(_caret);
}

void InputField::OnKey(EditKey key) {
    if (!_composition.empty()) return;  // The keys are the input method's.
    const TextBlock& block = _label->Block();
    const float line = block.Layout().lineHeight;
    // Half a line below the caret's top, so in the middle of its line. y grows upwards, so Up adds
    // a line height.
    const Vec2 caret = block.CaretTop(_caret) - Vec2(0, line / 2);
    switch (key) {
        // One code point, so that a wrong tone mark can be taken back without its letter.
        case EditKey::Backspace: return Replace(_caret > 0 ? CharacterStart(_text, _caret - 1) : 0, _caret, {});
        case EditKey::Delete: return Replace(_caret, CharacterStart(_text, block.StopAfter(_caret)), {});
        case EditKey::Left: return MoveCaret(block.StopBefore(_caret));
        case EditKey::Right: return MoveCaret(block.StopAfter(_caret));
        case EditKey::Up: return MoveCaret(block.ByteAt(caret + Vec2(0, line)));
        case EditKey::Down: return MoveCaret(block.ByteAt(caret - Vec2(0, line)));
        case EditKey::Home: return MoveCaret(block.ByteAt({-FarAway, caret.y}));
        case EditKey::End: return MoveCaret(block.ByteAt({FarAway, caret.y}));
        case EditKey::Enter: return _multiLine ? OnText("\n") : EndEditing();
    }
}

Rect InputField::ScreenArea() const { return ScreenPoints::Bounds(_label->Rectangle()); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Balanced lines would be laid out afresh at each key, and words would hop between them under the caret.
    if (_label) _label->SetBalance(false);
    Show();
}

void InputField::OnUpdate() {
    if (!IsInteractable()) EndEditing();
    // The blink depends on the time, so the caret is set again at each update.
    if (_editing) ShowCaret();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

// `from` and `to` are byte offsets within the text, at character starts, so that head and tail
// stay valid UTF-8.
void InputField::Replace(std::size_t from, std::size_t to, std::string_view text) {
    const std::string head = _text.substr(0, from);
    const std::string tail = _text.substr(to);
    const std::size_t limit = _characterLimit > 0 ? _characterLimit : std::string::npos;
    // With a limit of 10, 4 characters before and 3 after leave room for 3. The inner min keeps
    // the unsigned subtraction from wrapping when the text is already over the limit: the room is
    // then 0, and head and tail stay whole.
    const std::size_t room = limit - std::min(limit, CountCharacters(head) + CountCharacters(tail));
    const std::string changed = head + TypedText::Fitted(head, text, tail, _multiLine, room) + tail;

    // The caret keeps its distance from the end, which is also right when a listener takes out what was just typed.
    const std::size_t fromEnd = std::min(_text.size() - _caret, from == _caret ? tail.size() : changed.size());
    const bool same = std::exchange(_text, changed) == changed;
    // Setting "abcd" while the caret is 1 byte before the end of "xyz" puts it at 4 - 1 = 3.
    MoveCaret(_text.size() - fromEnd);
    if (same) return;

    const Value offered(changed);
    RunAll(_onValueChanged, {&offered, 1});
    // Copied from the current text, since the bound calls may have set it again, and a listener
    // may replace `_text` while it still holds the reference.
    ValueChanged(std::string(_text));
}

void InputField::MoveCaret(std::size_t byte) {
    _caret = CharacterStart(_text, byte);
    // Restarts the blink, so the caret is lit right after each move.
    _caretMovedAt = Time::RealNow();
    Show();
}

void InputField::Show() {
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
    if (!_label) return;
    _label->SetText(std::string(_text).insert(_caret, _composition));
    ShowCaret();
}

void InputField::ShowCaret() {
    // Lit for the first 0.6 seconds of each second since the last move.
    const bool lit = std::fmod(Time::RealNow() - _caretMovedAt, BlinkSeconds) < BlinkSeconds * 0.6;
    // The caret stands behind the composition: with `_caret` at 4 and 3 composed bytes it is drawn
    // at 7.
    const Text::Caret caret{_caret + _composition.size(), _composition.size(), lit};
    _label->SetCaret(_editing ? std::optional(caret) : std::nullopt);
}

}  // namespace Vorn
