/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on Input,
 * Application and Screen. The video system, the window and the context are built in that order and
 * destroyed in reverse, since each needs the one before it. A desktop window fits Screen to itself
 * when it is built and after each change of size, and mouse points are converted with the sizes
 * that Screen holds at that moment. A frame pumps events, is drawn by others, and ends with
 * Present.
 */
#include "engine/platform/Window.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <fmt/core.h>

#include <malloc.h>

namespace sawline {
namespace {

constexpr Vec2Int smallestSize{270, 480};

[[noreturn]] void Fail(std::string_view need)
{
    throw std::runtime_error(fmt::format("Sawline needs {} ({})", need, SDL_GetError()));
}

Vec2Int SizeThatFitsDesktop(Vec2Int preferred)
{
    // The width follows from the height. With 768 usable rows the height is 708 and the width 708
    // * 540 / 960 = 398. The inner min keeps the lower bound of the clamp from passing the upper
    // one when the preferred size is under the smallest.
    constexpr int roomForTitleBar = 60;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return preferred;
    const int height = std::clamp(desktop.h - roomForTitleBar, std::min(smallestSize.y, preferred.y), preferred.y);
    return {height * preferred.x / preferred.y, height};
}

// Mesa's software renderer frees and allocates megabytes every frame. Keeping them nearly halves its time.
void KeepFreedMemory()
{
    // Free memory at the top of the heap goes back to the system only above 256 MiB, and blocks
    // under 32 MiB come from the heap instead of a mapping of their own, which would be given back
    // on each free.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// However the window is pulled, the game keeps to a phone's shape in its middle.
void FitScreenTo(SDL_Window* window)
{
    Vec2Int pixels;
    // Asks for pixels, not window points, because the two differ on a high-density display.
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Screen::FitInWindow(pixels);
}

// Window points run from the top left corner, and there may be more than one pixel to a point.
Vec2 ScreenPointOf(SDL_Window* window, int x, int y)
{
    Vec2Int size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // The last row of points is size.y - 1, which becomes 0. A window of 1000 by 1000 with one
    // pixel to a point holds a screen 750 wide that starts at x 125, so the point (125, 999) gives
    // (0, 0).
    const Vec2 pixel = Vec2(x, size.y - 1 - y) * Vec2(Screen::WindowSize()) / Vec2(size);
    return pixel - Vec2(Screen::Origin());
}

bool IsOnScreen(Vec2 point)
{
    return Rect{Vec2(0), Vec2(Screen::Size())}.Contains(point);
}

// The backdrop takes no touch, but a finger that has slid onto it is still lifted there.
void FeedMouseButton(const SDL_MouseButtonEvent& event, Vec2 point)
{
    const bool isDown = event.state == SDL_PRESSED;
    if (isDown && !IsOnScreen(point))
        return;
    // The position goes first, so that the button changes at this event's point and not at the
    // last one.
    Input::FeedMouseMove(point);
    if (event.button == SDL_BUTTON_LEFT)
        Input::FeedMouseButton(MouseButton::Left, isDown);
    else if (event.button == SDL_BUTTON_RIGHT)
        Input::FeedMouseButton(MouseButton::Right, isDown);
    else if (event.button == SDL_BUTTON_MIDDLE)
        Input::FeedMouseButton(MouseButton::Middle, isDown);
}

void HandleWindowEvent(SDL_Window* window, const SDL_WindowEvent& event)
{
    switch (event.event) {
    // SDL sends this for changes made by the program as well as by the player, unlike
    // SDL_WINDOWEVENT_RESIZED.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return FitScreenTo(window);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Input::FeedFocusLoss();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return Application::SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return Application::SetInBackground(false);
    default:
        return;
    }
}

void HandleEvent(SDL_Window* window, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return Application::Quit();
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(window, event.window);
    case SDL_MOUSEMOTION:
        return Input::FeedMouseMove(ScreenPointOf(window, event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FeedMouseButton(event.button, ScreenPointOf(window, event.button.x, event.button.y));
    case SDL_MOUSEWHEEL:
        return Input::FeedWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats SDL_KEYDOWN while a key is held, so Input may hear several presses before
        // one release.
        return Input::FeedKey(SDL_GetKeyName(event.key.keysym.sym), event.key.state == SDL_PRESSED);
    case SDL_TEXTINPUT:
        return Input::FeedText(event.text.text);
    default:
        return;
    }
}

} // namespace

Window::Video::Video(bool isOffscreen)
{
    // Hints must be set before the video system starts. These leave SIGINT and SIGTERM alone
    // instead of turning them into SDL_QUIT, let the click that focuses the window also count as a
    // click, and keep the X11 compositor running.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back to a window that nobody can see. The player's own choice of driver still holds.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : "x11,wayland",
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("a display");
}

Window::Video::~Video()
{
    SDL_Quit();
}

Window Window::OnDesktop(Vec2Int size)
{
    // Video can be neither copied nor moved, and so neither can Window. Returning the temporary
    // directly builds it in the caller's own variable.
    return Window(false, size);
}

Window Window::Offscreen()
{
    return Window(true, Screen::Size());
}

Window::Window(bool isOffscreen, Vec2Int size)
    : video(isOffscreen), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext)
{
    KeepFreedMemory();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Vec2Int windowSize = isOffscreen ? size : SizeThatFitsDesktop(size);
    window.reset(SDL_CreateWindow("Sawline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowSize.x, windowSize.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays null, so the one check below covers both failures.
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        Fail("a graphics driver with OpenGL ES 3");

    // An offscreen window was given Screen's own size, so Screen already fits, and it has no
    // display refresh to wait for.
    if (!isOffscreen) {
        SDL_SetWindowMinimumSize(window.get(), smallestSize.x, smallestSize.y);
        SDL_GL_SetSwapInterval(1);
        FitScreenTo(window.get());
    }
}

void Window::PumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        HandleEvent(window.get(), event);

    // Applied on each pump, so a change of mayDimScreen takes effect with the next one.
    if (Application::mayDimScreen)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void Window::Present()
{
    // The backdrop has to be drawn before the swap, which ends the frame and shows it.
    Renderer::DrawBackdrop(backdrop);
    SDL_GL_SwapWindow(window.get());
}

} // namespace sawline
