/*
 * Shows one message to the player in a small window, without the game's other scenes. ShowNotice
 * registers a single scene, runs the window loop on it and returns when that loop ends;
 * BuildNoticeScene lays out the popup inside it.
 */
#include "app/NoticeScene.h"

#include "core/decor/SimpleRotation.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/scene/Scenes.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr Vec2Int windowSize{480, 640};
constexpr int frameRate = 30; // nothing on it moves but the saw

} // namespace

Notice AlreadyRunningNotice()
{
    return {.title = "Sawline",
            .text = "Sawline is already running.\nOnly one game at a time can keep your progress, so play on in its "
                    "window."};
}

// The popup is made without a close button, so OK is the only control in it.
void BuildNoticeScene(SceneObject& root, const Notice& notice)
{
    AddBackdrop(AddLayer(root, "Backdrop", SortingOrder::hud).object);

    const Frame frame = AddPopup(
        root, "Notice",
        {.title = notice.title, .size = {960, 1180}, .hasCloseButton = false, .sortingOrder = SortingOrder::prompt});
    UIImage& stage = AddShape(frame.content, Shape::Well, Tone::Panel, Place::Top(400));
    AddLightRays(stage, Place::Sized(Vec2(440)));
    AddIcon(stage, "saw", Place::Sized(Vec2(260))).Object().Add<SimpleRotation>(Vec3(0, 0, -60));
    // The text area begins a medium gap below the 400 units of the well and stops a button's
    // height above the bottom edge, where OK sits.
    AddLabel(frame.content, notice.text, Place::Fill({.top = 400 + Space::medium, .bottom = Sizes::button.y}),
             {.role = TextRole::Paragraph});

    ThemedButton& ok = AddButton(frame.content, "CloseNotice", Place::Inside(Anchor::bottom, Sizes::button),
                                 {.text = "OK", .icon = "check", .tone = Tone::Blue});
    ok.OnClick.Subscribe(ok, [] { Application::Quit(); });
    frame.visibility.Enable();
}

// Blocks until the loop ends. An exception on the way is logged and goes no further, so the caller
// can still choose its own exit code.
void ShowNotice(const Notice& notice)
{
    try {
        Window window = Window::OnDesktop(windowSize);
        window.backdrop = Config<Theme>().windowBackdrop;
        // Capturing the notice by reference works because RunInWindow returns before this function
        // does, so the caller's notice outlives the scene builder's use of it.
        Scenes::Register({{"Notice", [&notice](SceneObject& root) { BuildNoticeScene(root, notice); }}});
        Application::targetFrameRate = frameRate;
        RunInWindow(window);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The notice could not be shown: {}", error.what()));
    }
}

} // namespace sawline
