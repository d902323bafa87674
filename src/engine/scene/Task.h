#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Vorn {

struct TaskState;

/// What a task waits for: `co_await NextFrame();`. Every wait lasts at least until the next step of its kind.
struct Wait {
    enum class Kind { Frames, Seconds, RealSeconds, FixedStep, EndOfFrame };

    Kind kind = Kind::Frames;
    double amount = 1;
};

constexpr Wait NextFrame() { return {}; }
constexpr Wait WaitFrames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
constexpr Wait WaitSeconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
constexpr Wait WaitRealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }
constexpr Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A coroutine that is stepped with the frames. It does nothing until a component starts it (Component::StartTask) or
/// another task awaits it; then it runs at once up to its first wait. An exception passes to the awaiting task, and
/// is logged as an error when there is none.
///
/// Parameters go by value, and no capturing lambda is a coroutine. GCC 12 destroys a lambda or a braced temporary
/// twice when it is written inside a co_await expression: give such an argument a name first.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Waiting {
        Wait wait;
        bool await_ready() const { return false; }
        void await_suspend(Handle self) const;
        void await_resume() const {}
    };
    struct Calling {
        Handle callee;
        bool await_ready() const { return !callee; }
        void await_suspend(Handle caller) const;
        void await_resume() const;
    };
    struct Returning {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle self) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Returning final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
        Waiting await_transform(Wait wait) const { return {wait}; }
        Calling await_transform(const Task& callee) const { return {callee._handle}; }

        TaskState* state = nullptr;
        Handle caller;
        std::exception_ptr failure;
    };

    /// A task with nothing to do.
    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Task() {
        if (_handle) _handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_handle); }

private:
    friend class TaskRunner;
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Names a started task. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// Ends the task, with those it awaits, and empties the handle. A task that stops itself runs on to its next
    /// co_await or return and no further.
    void Stop();

private:
    std::weak_ptr<TaskState> _state;
};

}  // namespace Vorn
