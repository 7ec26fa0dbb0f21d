/*
 * Drives the engine through its life: Start loads the first scene, Step advances one frame, Draw
 * shows it, and Close ends it. Being in the background and being held behind an overlay are two
 * causes of one app pause, which UpdateAppPause works out and announces when it changes. Quit only
 * sets a flag, which the loop has to read.
 */
#include "engine/platform/Application.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/text/Font.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

#include <atomic>
#include <csignal>

namespace sawline::Application {
namespace {

// Atomic because a signal handler sets it.
std::atomic<bool> isQuitRequested = false;
bool isInBackground = false;
bool isPaused = false;
Ref<SceneObject> holdingOverlay;

void UpdateAppPause()
{
    const bool shouldPause = isInBackground || holdingOverlay;
    // Only a change goes further, so entering the background while an overlay already holds the
    // game pauses nothing twice.
    if (std::exchange(isPaused, shouldPause) == shouldPause)
        return;
    if (isPaused)
        Input::FeedFocusLoss();
    if (AudioOutput* audio = AudioOutput::Current())
        audio->SetPaused(isPaused);
    // Comes before the save, so that preferences written in answer to the pause are saved too.
    Scenes::DeliverAppPause(isPaused);
    // A game that holds no data folder, such as one that only tells the player that another holds it, saves nothing.
    if (isPaused && Platform::HasDataFolder())
        Platform::Prefs().Save();
}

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

void HoldGameBehind(SceneObject& overlay)
{
    holdingOverlay = overlay;
}

void ReleaseGame()
{
    holdingOverlay = nullptr;
}

void CatchQuitSignals()
{
    // The handler does no more than store to an atomic, as little else is allowed in a signal
    // handler.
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
    // Only time is accounted for here: no input, HTTP answers or scene code run until the return.
    if (isInBackground) {
        Time::PassInBackground(elapsed);
        return;
    }
    // HoldGameBehind and ReleaseGame merely store the overlay, and this is where a frame notices
    // it.
    UpdateAppPause();
    Scenes::RunAlone(holdingOverlay);
    if (holdingOverlay)
        Time::BeginHeldFrame(elapsed);
    else
        Time::BeginFrame(elapsed);
    // Input and HTTP answers come before the scenes, which can thus use them in the same frame.
    Input::BeginFrame();
    Platform::Http().Poll();
    Scenes::Step(Pointer::DeliverEvents);
    Font::PrepareNextGlyph();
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
    isInBackground = value;
    UpdateAppPause();
}

void Close()
{
    // The pause has to come while the objects still exist to hear it. An application that is
    // already paused gets no second one.
    SetInBackground(true);
    Scenes::DestroyEverything();
}

} // namespace sawline::Application
