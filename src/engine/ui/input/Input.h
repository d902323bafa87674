#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"
#include "engine/ui/input/TextReceiver.h"

namespace Vorn {

/// A finger on the screen, in screen pixels from the lower left corner.
struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 delta;  ///< The move that a drag handler is being told of; zero at other times.
};

/// What the player does. The window or the driver feeds it at any time; it is played back in that order when the next
/// frame begins, so a touch that comes and goes between two frames still counts.
class Input : public Tracked {
public:
    static constexpr std::size_t MaxTouches = 2;

    static Input& Instance() { return Runtime::Get<Input>(); }
    Input();

    // Feeding. Points are screen pixels from the lower left corner; `finger` is any number that tells fingers apart.
    void TouchDown(int finger, Vec2 point);
    void TouchMove(int finger, Vec2 point);
    void TouchUp(int finger, Vec2 point);
    /// Lifts every finger without a click, as when the window loses the focus.
    void CancelTouches();
    /// In notches: positive y is away from the player and goes towards a list's start, positive x towards its right.
    void Wheel(Vec2 point, Vec2 notches);
    void PressBack();
    /// Typed, pasted, or confirmed in an input method; it replaces the composition.
    void TypeText(std::string text);
    /// What an input method shows before it is confirmed; empty when it was given up.
    void Compose(std::string text);
    void PressKey(EditKey key);

    /// The back key went down for this frame. It does not count while a text is edited, which it ends instead.
    bool BackPressed() const { return _backPressed; }
    /// BackPressed, for the one who asks: nobody after it sees the key.
    bool TakeBack() { return std::exchange(_backPressed, false); }
    /// Oldest first.
    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    /// An InputBlock lives.
    bool IsBlocked() const { return _blocks > 0; }

    /// Where on the screen text is being edited; nothing while no keyboard is wanted.
    std::optional<Rect> TextInputArea() const;
    TextReceiver* GetTextReceiver() const { return _receiver.Get(); }
    /// Null when the editing is over.
    void SetTextReceiver(TextReceiver* receiver) { _receiver = receiver; }

    // For the EventSystem. The moves of one frame are reported together.
    Signal<Touch> Pressed;
    Signal<> Moved;
    Signal<Touch> Released;
    Signal<> Cancelled;
    Signal<Vec2, Vec2> Wheeled;

private:
    friend class InputBlock;

    struct Event {
        enum class Kind { Down, Move, Up, Cancel, Wheel, Back, Text, Composition, Key };

        Kind kind;
        int finger = 0;
        Vec2 point;
        Vec2 notches;
        std::string text;
        EditKey key = EditKey::Enter;
    };

    void BeginFrame();
    void Play(const Event& event);
    void PlayTouch(const Event& event);
    void ReportMoves();
    void DropTouches();

    std::vector<Event> _queued;
    std::vector<Event> _playing;
    std::vector<Touch> _touches;
    Ref<TextReceiver> _receiver;
    int _blocks = 0;
    bool _moved = false;
    bool _backPressed = false;
};

/// While any of these lives, touches, keys and the back key are dropped. A finger that is down is lifted without a
/// click when the next frame begins.
class InputBlock {
public:
    InputBlock();
    ~InputBlock();
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

private:
    Ref<Input> _input;
};

}  // namespace Vorn
