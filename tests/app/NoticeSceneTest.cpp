/*
 * Builds the notice in an offscreen window, checks its texts and then taps its button, with the
 * quit request as the sign that the tap worked.
 */
#include "app/NoticeScene.h"
#include "engine/canvas/InterfaceView.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "support/Frames.h"
#include "support/Interface.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace test;
using testing::IsSupersetOf;

// Look at build/release/pictures/notice.png after changing the notice.
TEST(NoticeScene, ShowsAllItsTextUntilItsOKButtonClosesTheGame)
{
    Screen::Resize({480, 640});
    const Window window = Window::Offscreen();
    const Notice notice = AlreadyRunningNotice();
    Instantiate([&] { BuildNoticeScene(Scenes::Root(), notice); });
    RunSeconds(1);
    TakePicture("notice");
    // Other visible texts are allowed, but these three must be there.
    EXPECT_THAT(InterfaceView().VisibleTexts(),
                IsSupersetOf<std::vector<std::string>>({notice.title, notice.text, "OK"}));
    // Checked before the tap as well, so that the request after it can only come from the button.
    EXPECT_FALSE(Application::IsQuitRequested());

    Tap("OK");
    EXPECT_TRUE(Application::IsQuitRequested());
}

} // namespace
} // namespace sawline
