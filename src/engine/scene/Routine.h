#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace sawline {

class Component;
struct RoutineRun;

// What a routine can wait for. None of them resumes it before the next step of the frame loop.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float duration;
    explicit Seconds(float duration) : duration(duration) {}
};
struct UnscaledSeconds {
    float duration;
    explicit UnscaledSeconds(float duration) : duration(duration) {}
};

// Tested at once, and then every frame.
struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
};

// A started routine or task. Awaiting it waits until it has ended, however it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;

    // Harmless when it has ended. A routine that stops itself goes on to its next co_await.
    void Stop();

private:
    std::weak_ptr<RoutineRun> run;
};

// A coroutine that runs a step at a time on the frame loop. It does nothing until a component starts it or
// another routine awaits it. Its parameters must outlive its waits, so pass values and Refs, and never make a
// lambda with captures a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    // Awaiting a routine runs it as a part of the awaiting one, which goes on in the step in which it ends.
    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    struct Wait : std::suspend_always {
        bool isOver = false;
        bool await_ready() const { return isOver; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    Wait await_transform(NextFrame);
    Wait await_transform(EndOfFrame);
    Wait await_transform(Seconds wait);
    Wait await_transform(UnscaledSeconds wait);
    Wait await_transform(Until wait);
    Wait await_transform(const RoutineHandle& other);
    Routine await_transform(Routine nested) { return nested; }

    RoutineRun* run = nullptr;
    Frame caller;
    std::exception_ptr exception;
};

// The place of one restartable animation: starting a routine in it stops the one before, as does its own end.
class RoutineSlot {
public:
    RoutineSlot() = default;
    RoutineSlot(const RoutineSlot&) = delete;
    RoutineSlot(RoutineSlot&&) = default;
    RoutineSlot& operator=(const RoutineSlot&) = delete;
    ~RoutineSlot() { Stop(); }

    // The slot counts as running already during the first step, which runs inside this call.
    void Restart(Component& owner, Routine routine);
    void RestartTask(Component& owner, Routine routine);

    void Stop() { handle.Stop(); }
    bool IsRunning() const { return handle.IsRunning(); }
    const RoutineHandle& Handle() const { return handle; }

private:
    RoutineHandle handle;
};

} // namespace sawline
