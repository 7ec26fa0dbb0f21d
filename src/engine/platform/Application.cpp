#include "engine/platform/Application.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Pointer.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

#include <atomic>
#include <csignal>

namespace sawline::Application {
namespace {

std::atomic<bool> isQuitRequested = false;
bool isInBackground = false;

} // namespace

std::string_view Version()
{
    return SAWLINE_VERSION;
}

void Quit()
{
    isQuitRequested = true;
}

bool IsQuitRequested()
{
    return isQuitRequested;
}

bool IsInBackground()
{
    return isInBackground;
}

void CatchQuitSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { Quit(); });
    // A server that hangs up must fail its request, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
}

void Start()
{
    Random::InitState(static_cast<int>(Platform::Clock().UtcNow().time_since_epoch().count()));
    Assets::PreloadConfigs();
    OnBeforeFirstScene.Raise();
    Scenes::LoadNow(0);
    OnAfterFirstScene.Raise();
}

void Step(double elapsed)
{
    if (isInBackground) {
        Time::PassInBackground(elapsed);
        return;
    }
    Time::BeginFrame(elapsed);
    Input::BeginFrame();
    Platform::Http().Poll();
    Scenes::Step(Pointer::DeliverEvents);
    if (AudioOutput* audio = AudioOutput::Current())
        audio->Update();
}

void Draw()
{
    Renderer::DrawFrame();
    CanvasPainter::DrawAll();
}

void SetInBackground(bool value)
{
    if (std::exchange(isInBackground, value) == value)
        return;
    if (isInBackground)
        Input::FeedFocusLoss();
    if (AudioOutput* audio = AudioOutput::Current())
        audio->SetPaused(isInBackground);
    Scenes::DeliverAppPause(isInBackground);
    if (isInBackground)
        Platform::Prefs().Save();
}

void Close()
{
    SetInBackground(true);
    Scenes::DestroyEverything();
}

} // namespace sawline::Application
