#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace tt {

struct Task;

/// What a routine waits for. Even a wait of 0 lasts until the next frame.
struct Wait {
    enum class Kind { GameTime, RealTime, Step, EndOfFrame };

    Kind kind;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

[[nodiscard]] constexpr Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
[[nodiscard]] constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
[[nodiscard]] constexpr Wait NextFrame() { return Seconds(0); }
/// Until the next physics step has been solved.
[[nodiscard]] constexpr Wait NextStep() { return {Wait::Kind::Step}; }
/// Until this frame has been drawn.
[[nodiscard]] constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A coroutine run by Component::Start. It may `co_await` a Wait or another Routine.
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const noexcept { return !_frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Lets the starter of a routine watch or stop it. Safe to use when empty or after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Task> _task;
};

}  // namespace tt
