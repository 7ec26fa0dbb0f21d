#include "engine/platform/Screen.h"

namespace sawline {

void Screen::Resize(Vec2Int pixels)
{
    size = glm::max(pixels, Vec2Int(1));
    safeArea = {Vec2(0), Vec2(size)};
    windowSize = size;
    origin = Vec2Int(0);
}

void Screen::FitInWindow(Vec2Int pixels)
{
    const Vec2Int window = glm::max(pixels, Vec2Int(1));
    // In whole numbers, so that a window of exactly one of the shapes keeps every pixel.
    Vec2Int fitted = window;
    if (window.x * widestShape.y > window.y * widestShape.x)
        fitted.x = std::max(window.y * widestShape.x / widestShape.y, 1);
    else if (window.x * narrowestShape.y < window.y * narrowestShape.x)
        fitted.y = window.x * narrowestShape.y / narrowestShape.x;
    Resize(fitted);
    windowSize = window;
    origin = (window - fitted) / 2;
}

} // namespace sawline
