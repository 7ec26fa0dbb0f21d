#pragma once

#include "engine/math/Vector.h"

namespace sawline {

// The surface that the game is shown on, in pixels with y up. It exists also when nothing is drawn.
// In a window it is the largest rectangle between 3:4 and 9:21 in the window's middle, and the rest of the window is a
// backdrop.
class Screen {
public:
    // Width to height.
    static constexpr Vec2Int widestShape{3, 4};
    static constexpr Vec2Int narrowestShape{9, 21};

    static Vec2Int Size() { return size; }
    static float Aspect() { return static_cast<float>(size.x) / static_cast<float>(size.y); }

    // The part that no notch or rounded corner covers.
    static Rect SafeArea() { return safeArea; }

    // The whole surface of the window, and where in it the screen's lower left corner lies, in the window's pixels.
    static Vec2Int WindowSize() { return windowSize; }
    static Vec2Int Origin() { return origin; }

    // The screen becomes the whole window, and the safe area the whole screen.
    static void Resize(Vec2Int pixels);
    // The screen becomes the largest rectangle between the two shapes in the middle of a window of that many pixels.
    static void FitInWindow(Vec2Int pixels);
    static void SetSafeArea(Rect area) { safeArea = area; }

private:
    static inline Vec2Int size{540, 960};
    static inline Rect safeArea{Vec2(0), Vec2(size)};
    static inline Vec2Int windowSize = size;
    static inline Vec2Int origin{0};
};

} // namespace sawline
