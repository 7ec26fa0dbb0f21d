/*
 * Starts the game inside this process and moves it on by frames of a fixed length. The constructor
 * applies the settings and replaces the clock and the links before the game is installed and
 * started. Waiting comes down to Frame, which steps the engine and then throws if an exception was
 * logged. A log listener leaves that exception in a variable shared by the whole process, and the
 * other calls that run game code check it too.
 */
#include "playtest/Session.h"

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "playtest/Failure.h"
#include "playtest/VirtualClock.h"

namespace sawline::playtest {
namespace {

// The first exception logged since the last check. Later ones do not replace it.
std::optional<std::string> escapedException;

// Links are logged, not opened.
class LoggedLinks : public LinkOpener {
    void Open(const std::string& url) override { Log::Message("Opened link: " + url); }
};

void Apply(std::string_view setting)
{
    // The first equals sign divides the setting, so the JSON may contain others.
    const size_t equals = setting.find('=');
    if (equals == std::string_view::npos)
        throw Failure("{}: expected Asset.member=JSON", setting);
    try {
        Assets::Override(setting.substr(0, equals), JsonValue::Parse(setting.substr(equals + 1)));
    } catch (const DataError& error) {
        throw Failure("{}: {}", setting.substr(0, equals), error.what());
    }
}

void WatchForExceptions()
{
    Log::AddListener([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Exception && !escapedException)
            escapedException = line;
    });
}

void FailOnEscapedException()
{
    // Taking the line also clears it, so one exception fails one call only.
    if (const std::optional<std::string> line = std::exchange(escapedException, {}))
        throw Failure("an exception reached the engine: {}", *line);
}

} // namespace

Session::Session(const SessionOptions& options) : random(static_cast<uint64_t>(options.seed)), fps(options.fps)
{
    if (!options.playsTutorials)
        Apply("GameConfig.DisableTutorials=true");
    std::ranges::for_each(options.settings, Apply);
    Screen::Resize(options.size);
    // Has to come before the game starts, which seeds its generator from the clock.
    Platform::Replace<VirtualClock>(options.seed);
    Platform::Replace<LoggedLinks>();
    WatchForExceptions();

    InstallGame();
    Application::Start();
    FailOnEscapedException();
}

void Session::Frame()
{
    // A quit requested during one frame is thrown at the start of the next.
    if (Application::IsQuitRequested())
        throw GameQuit();
    Application::Step(1.0 / fps);
    FailOnEscapedException();
    afterFrame();
}

void Session::Wait(double seconds)
{
    // The condition never holds, so all the frames are run.
    WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last. With no time to
    // wait it is tested once and no frame runs.
    for (int64_t framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        Frame();
    }
    return true;
}

int64_t Session::FramesIn(double seconds) const
{
    // At 60 frames a second 0.5 s is 30 frames. 0.001 s would round to none, but any time above
    // zero gets at least one.
    return seconds > 0 ? std::max<int64_t>(1, std::llround(seconds * fps)) : 0;
}

void Session::SetInBackground(bool value)
{
    Application::SetInBackground(value);
    FailOnEscapedException();
}

void Session::SetOnline(bool value)
{
    Platform::Replace<FixedReachability>(value);
}

void Session::Close()
{
    Application::Close();
    FailOnEscapedException();
}

Image Session::Screenshot()
{
    // Built at the first screenshot, so a session that takes none never opens a surface.
    if (!surface)
        surface = std::make_unique<Surface>();
    Application::Draw();
    FailOnEscapedException();
    return Renderer::ReadScreen();
}

} // namespace sawline::playtest
