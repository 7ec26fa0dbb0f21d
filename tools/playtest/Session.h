#pragma once

#include "engine/assets/Image.h"
#include "engine/math/Random.h"
#include "engine/platform/Window.h"

namespace sawline::playtest {

struct SessionOptions {
    int seed = 0; // also sets the device's clock that many seconds later
    int fps = 60;
    Vec2Int size{540, 960};
    std::vector<std::string> settings; // each "Asset.member=JSON"
    bool playsTutorials = false;       // most tests are about something else
};

// The real game, boot scene and all, on a virtual clock and without a window. A process has one, on the data folder
// that Platform has by then; in a test that is the test's own.
class Session {
public:
    explicit Session(const SessionOptions& options = {});

    // Time passes only in these. They throw a Failure when an exception has reached the engine.
    void Frame();
    void Wait(double seconds);
    // Tells whether the condition came to hold within that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    int64_t FramesIn(double seconds) const;

    void SetInBackground(bool value);
    void SetOnline(bool value);
    // As when the player closes the window.
    void Close();

    Image Screenshot();

    // For the bots, so that they leave the game's generator alone.
    RandomGenerator random;
    // May throw, to end the run in that very frame.
    std::function<void()> afterFrame = [] {};

private:
    // Makes the window a member that can be built late.
    struct Surface {
        Window window = Window::Offscreen();
    };

    int fps;
    std::unique_ptr<Surface> surface;
};

// Thrown out of a Session whose game has asked to quit, or whose process has been told to.
struct GameQuit {};

} // namespace sawline::playtest
