#include "engine/platform/WindowLoop.h"

#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

#include <chrono>
#include <thread>

namespace sawline {
namespace {

using Duration = std::chrono::duration<double>;

constexpr int backgroundFrameRate = 10;

// Unlike the steady clock, this one goes on while the machine sleeps.
Duration SinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Keeps frames an even period apart. A late frame is not made up for.
class FramePacer {
public:
    // Gives the seconds since the frame before.
    double WaitForNextFrame(int frameRate)
    {
        due = std::max(due + Duration(1.0 / std::max(frameRate, 1)), SinceBoot());
        std::this_thread::sleep_for(due - SinceBoot());
        const Duration before = std::exchange(lastFrame, SinceBoot());
        return (lastFrame - before).count();
    }

private:
    Duration lastFrame = SinceBoot();
    Duration due = lastFrame;
};

void ShowFrame(Window& window, double elapsed)
{
    window.PumpEvents();
    Application::Step(elapsed);
    // Presenting to a window that has just been minimised may block.
    if (Application::IsInBackground())
        return;
    Application::Draw();
    window.Present();
}

} // namespace

void RunInWindow(Window& window)
{
    FramePacer pacer;
    Application::Start();
    while (!Application::IsQuitRequested()) {
        if (Application::IsInBackground()) {
            // Time in the background is booked before an event can end it.
            Application::Step(pacer.WaitForNextFrame(backgroundFrameRate));
            window.PumpEvents();
        } else {
            ShowFrame(window, pacer.WaitForNextFrame(Application::targetFrameRate));
        }
    }
    Application::Close();
}

} // namespace sawline
