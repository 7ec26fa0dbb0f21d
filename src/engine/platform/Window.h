#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <memory>

struct SDL_Window;

namespace sawline {

// The surface that the game is drawn on, with its OpenGL ES 3 context. It keeps Screen at the part of it that the game
// takes, and shows a backdrop around that. There is one at a time, and nothing can be drawn without it.
class Window {
public:
    // The size that the game asks of the desktop.
    static constexpr Vec2Int phoneSize{540, 960};

    // Both throw, with one line for the player, when there is no display or no OpenGL ES 3. On a desktop that is too
    // low the window keeps the shape of that size and is made smaller.
    static Window OnDesktop(Vec2Int size = phoneSize);
    // Needs no display, and has the size that Screen has now.
    static Window Offscreen();

    // Hands what has happened to Input and Application.
    void PumpEvents();
    void Present();

    // Fills the window where the screen does not reach.
    Color backdrop = Color::black;

private:
    // Holds the video system open.
    struct Video {
        explicit Video(bool isOffscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    Window(bool isOffscreen, Vec2Int size);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace sawline
