/*
 * Checks how the game's screen is fitted into a window of another shape, and that touches, drawing
 * and the backdrop respect its borders. The fixture opens an offscreen window of 1280x700 and fits
 * the screen into it; clicks then travel through SDL's event queue into Input, while pictures are
 * read back through the renderer or straight from OpenGL. Window points count from the top for
 * clicks but from the bottom for OpenGL and for touches.
 */
#include "engine/platform/Window.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/showcase/ShowcaseInterface.h"
#include "support/Frames.h"
#include "support/Interface.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

namespace sawline::test {
namespace {

TEST(Screen, IsTheLargestRectangleBetweenThreeByFourAndNineByTwentyOneInTheMiddleOfTheWindow)
{
    struct Case {
        Vec2Int window;
        Vec2Int size;
        Vec2Int origin;
    };
    // Halves and fractions are rounded down. 1280x700 is wider than 3:4, so the width becomes 700
    // * 3 / 4 = 525 and the left edge (1280 - 525) / 2 = 377.5, that is 377. 400x1400 is taller
    // than 9:21, so the height becomes 400 * 21 / 9 = 933 and the lower edge 233.
    const Case cases[] = {
        {{540, 960}, {540, 960}, {0, 0}},      // the first window
        {{720, 960}, {720, 960}, {0, 0}},      // 3:4
        {{540, 1260}, {540, 1260}, {0, 0}},    // 9:21
        {{1280, 700}, {525, 700}, {377, 0}},   // landscape
        {{1920, 1080}, {810, 1080}, {555, 0}}, // a whole screen
        {{961, 1280}, {960, 1280}, {0, 0}},    // a pixel too wide
        {{400, 1400}, {400, 933}, {0, 233}},   // taller than any phone
        {{540, 1261}, {540, 1260}, {0, 0}},    // a pixel too tall
    };
    for (const Case& fit : cases) {
        Screen::FitInWindow(fit.window);
        EXPECT_EQ(Screen::Size(), fit.size) << fit.window.x << "x" << fit.window.y;
        EXPECT_EQ(Screen::Origin(), fit.origin) << fit.window.x << "x" << fit.window.y;
        // The safe area counts from the screen's own corner, not the window's, so it starts at
        // zero even where the origin does not.
        EXPECT_EQ(Screen::SafeArea(), (Rect{Vec2(0), Vec2(fit.size)})) << fit.window.x << "x" << fit.window.y;
    }
}

// An offscreen window as large as a landscape one on the desktop, which the game takes 525x700 of, from x = 377.
class WideWindow : public testing::Test {
protected:
    static constexpr Vec2Int windowSize{1280, 700};

    WideWindow() { Screen::FitInWindow(windowSize); }

    static Window Open()
    {
        Screen::Resize(windowSize);
        return Window::Offscreen();
    }

    // A left button, at a point of the window from its top left corner, as the desktop reports it.
    void Click(Vec2Int point, bool isDown)
    {
        SDL_Event event{};
        event.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = isDown ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = point.x;
        event.button.y = point.y;
        SDL_PushEvent(&event);
        window.PumpEvents();
        // The touch shows up in Touches() once a frame has begun, so each click takes a frame of
        // its own.
        Input::BeginFrame();
    }

    static std::optional<Touch> CurrentTouch()
    {
        return Input::Touches().empty() ? std::nullopt : std::optional(Input::Touches().front());
    }

    // The software renderer's rounding depends a little on where in the window a pixel lies.
    static int LargestDifference(const Image& one, const Image& other)
    {
        // Walks both pictures by the size of the first, so they must be equally large. Alpha is
        // left out.
        int largest = 0;
        for (size_t i = 0; i < one.Pixels().size(); ++i) {
            const Pixel a = one.Pixels()[i];
            const Pixel b = other.Pixels()[i];
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        return largest;
    }

    static Pixel WindowPixel(Vec2Int point)
    {
        Pixel pixel;
        // OpenGL counts y from the bottom of the window, unlike Click().
        glReadPixels(point.x, point.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    }

    // Initialised before the constructor's body runs, so the window opens while the screen still
    // has the full 1280x700 and is fitted to 525x700 afterwards.
    Window window = Open();
};

TEST_F(WideWindow, TheBackdropTakesNoTouchButLetsGoOfOneThatSlidOntoIt)
{
    // The game covers the columns 377 to 901, so 376 and 902 are the nearest ones outside it.
    for (const Vec2Int& backdrop : {Vec2Int(0, 0), Vec2Int(376, 350), Vec2Int(902, 350), Vec2Int(1279, 699)}) {
        Click(backdrop, true);
        Click(backdrop, false);
        EXPECT_EQ(CurrentTouch(), std::nullopt) << backdrop.x << ", " << backdrop.y;
    }

    // Row 699 from the top is the lowest row, and 377 - 377 = 0, which gives the touch position
    // (0, 0).
    Click({377, 699}, true);
    ASSERT_TRUE(CurrentTouch());
    EXPECT_EQ(CurrentTouch()->phase, TouchPhase::Began);
    EXPECT_EQ(CurrentTouch()->position, Vec2(0, 0)) << "the lower left corner of the game";

    // The release lands on the backdrop but must still come through, or the touch would stay down
    // for good.
    Click({100, 350}, false);
    ASSERT_TRUE(CurrentTouch());
    EXPECT_EQ(CurrentTouch()->phase, TouchPhase::Ended);
}

TEST_F(WideWindow, ShowsTheGameAsOnAScreenOfItsOwnWithTheBackdropAround)
{
    // The screen has 525x700 pixels here as well as in the wide window later, so the two pictures
    // can be compared pixel by pixel.
    Screen::Resize({525, 700});
    Instantiate([] { BuildShowcaseInterface(Scenes::Root(), BuildShowcaseWorld(Scenes::Root())); });
    RunSeconds(1);
    const Image alone = TakePicture("wide-window-alone");

    Screen::FitInWindow(windowSize);
    const Image inWindow = TakePicture("wide-window");
    const Color backdrop = Color::FromHex(0x203040);
    Renderer::DrawBackdrop(backdrop);

    constexpr int nearlyTheSame = 12;
    EXPECT_LE(LargestDifference(inWindow, alone), nearlyTheSame) << "see pictures/wide-window*.png";
    EXPECT_LE(LargestDifference(Renderer::ReadScreen(), alone), nearlyTheSame) << "the backdrop stays out of the game";
    const Pixel backdropPixel{0x20, 0x30, 0x40};
    for (const Vec2Int& point : {Vec2Int(0, 0), Vec2Int(376, 699), Vec2Int(902, 0), Vec2Int(1279, 699)})
        EXPECT_EQ(WindowPixel(point), backdropPixel) << point.x << ", " << point.y;
}

} // namespace
} // namespace sawline::test
