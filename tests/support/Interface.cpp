/*
 * Plays a finger by feeding mouse events to the input and running a frame after each change, so
 * that the game sees every stage of a gesture. It also finds controls to tap and saves pictures of
 * the screen.
 */
#include "support/Interface.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/InterfaceView.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "support/Frames.h"

#include <fstream>

namespace sawline::test {

void PressAt(Vec2 point)
{
    Input::FeedMouseMove(point);
    Input::FeedMouseButton(MouseButton::Left, true);
    RunFrames();
}

void MoveFingerTo(Vec2 point)
{
    Input::FeedMouseMove(point);
    RunFrames();
}

void LiftFinger()
{
    Input::FeedMouseButton(MouseButton::Left, false);
    RunFrames();
}

void TapAt(Vec2 point)
{
    // Press and release fall in separate frames; fed together, the game might never see the button
    // down.
    PressAt(point);
    LiftFinger();
}

void Tap(std::string_view nameOrText)
{
    const auto target = InterfaceView().FindControl(nameOrText);
    if (!target)
        throw std::runtime_error(fmt::format("\"{}\" cannot be tapped", nameOrText));
    TapAt(target->point);
}

Image TakePicture(std::string_view name)
{
    // Drawn afresh, because running frames alone need not leave the current state on the screen to
    // be read.
    Application::Draw();
    Image picture = Renderer::ReadScreen();
    const std::filesystem::path folder = Assets::ProgramFolder() / "pictures";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / fmt::format("{}.png", name), std::ios::binary) << picture.EncodePng();
    return picture;
}

} // namespace sawline::test
