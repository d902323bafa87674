/*
 * Queues what the player does and plays it back in order when World signals FrameStarting. The
 * feeding calls only append to the queue; BeginFrame works through it, sending touches and wheel
 * turns out as signals, and text, composition and keys to the current TextReceiver. Moves are
 * gathered into one report, which goes out before an event of another kind, so listeners hear of a
 * press, a drag and a lift in the order they happened. While an InputBlock lives, the rest of the
 * queue is dropped and held touches are cancelled.
 */
#include "engine/ui/input/Input.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Vorn {
namespace {

/// One faulty handler must not cost the player the rest of the frame's input.
template <class Step>
void Guarded(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("While handling input: {}", error.what());
    }
}

}  // namespace

Input::Input() { World::Instance().FrameStarting.Connect(this, &Input::BeginFrame); }

void Input::TouchDown(int finger, Vec2 point) { _queued.push_back({Event::Kind::Down, finger, point}); }
void Input::TouchMove(int finger, Vec2 point) { _queued.push_back({Event::Kind::Move, finger, point}); }

void Input::TouchUp(int finger, Vec2 point) {
    // The lift may come at a new point, so a move there goes first and a drag hears of the last
    // stretch; an unchanged point adds nothing.
    TouchMove(finger, point);
    _queued.push_back({Event::Kind::Up, finger, point});
}

void Input::CancelTouches() { _queued.push_back({Event::Kind::Cancel}); }
void Input::PressBack() { _queued.push_back({Event::Kind::Back}); }
void Input::TypeText(std::string text) { _queued.push_back({.kind = Event::Kind::Text, .text = std::move(text)}); }
void Input::PressKey(EditKey key) { _queued.push_back({.kind = Event::Kind::Key, .key = key}); }

void Input::Wheel(Vec2 point, Vec2 notches) {
    _queued.push_back({.kind = Event::Kind::Wheel, .point = point, .notches = notches});
}

void Input::Compose(std::string text) {
    _queued.push_back({.kind = Event::Kind::Composition, .text = std::move(text)});
}

std::optional<Rect> Input::TextInputArea() const {
    return _receiver ? std::optional(_receiver->ScreenArea()) : std::nullopt;
}

void Input::BeginFrame() {
    _backPressed = false;
    // A handler that feeds input during playback appends to the other vector, so the loop's
    // iterators stay valid and that input waits for the next frame.
    _playing.swap(_queued);
    for (const Event& event : _playing) {
        if (event.kind != Event::Kind::Move) ReportMoves();
        if (IsBlocked()) break;
        Guarded([&] { Play(event); });
    }
    _playing.clear();
    ReportMoves();
    if (!IsBlocked()) return;
    DropTouches();
    _backPressed = false;  // It is acted on later in the frame, so after the tap that has begun the block.
}

void Input::Play(const Event& event) {
    TextReceiver* receiver = _receiver.Get();
    switch (event.kind) {
        case Event::Kind::Down:
        case Event::Kind::Move:
        case Event::Kind::Up: PlayTouch(event); break;
        case Event::Kind::Cancel: DropTouches(); break;
        case Event::Kind::Wheel: Wheeled(event.point, event.notches); break;
        case Event::Kind::Back:
            _backPressed = !receiver;
            if (receiver) receiver->EndEditing();
            break;
        case Event::Kind::Text:
            if (receiver) receiver->OnText(event.text);
            break;
        case Event::Kind::Composition:
            if (receiver) receiver->OnComposition(event.text);
            break;
        case Event::Kind::Key:
            if (receiver) receiver->OnKey(event.key);
            break;
    }
}

void Input::PlayTouch(const Event& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    const bool known = touch != _touches.end();
    if (event.kind == Event::Kind::Down) {
        // The lift of a finger that comes down twice was lost.
        if (known) DropTouches();
        // A finger beyond MaxTouches is not stored, so its later moves and its lift are unknown
        // here and ignored.
        if (_touches.size() < MaxTouches) Pressed(_touches.emplace_back(Touch{event.finger, event.point}));
    } else if (known && event.kind == Event::Kind::Move) {
        _moved |= event.point != touch->position;
        // Adds up until ReportMoves: going from x 10 to 13 and then to 18 gives one report with a
        // delta of 8.
        touch->delta += event.point - touch->position;
        touch->position = event.point;
    } else if (known) {
        // Copied because erase ends the iterator; listeners of Released already find the finger
        // gone from Touches.
        const Touch lifted = *touch;
        _touches.erase(touch);
        Released(lifted);
    }
}

void Input::ReportMoves() {
    if (!std::exchange(_moved, false)) return;
    Guarded([this] { Moved(); });
    for (Touch& touch : _touches) touch.delta = {};
}

void Input::DropTouches() {
    if (_touches.empty()) return;
    _touches.clear();
    Guarded([this] { Cancelled(); });
}

// Counted, so overlapping blocks hold input back until the last one is gone.
InputBlock::InputBlock() : _input(&Input::Instance()) { ++_input->_blocks; }

InputBlock::~InputBlock() {
    if (_input) --_input->_blocks;
}

}  // namespace Vorn
