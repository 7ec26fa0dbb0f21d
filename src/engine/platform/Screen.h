#pragma once

#include "engine/math/Vector.h"

namespace sawline {

// The surface that the game is shown on, in pixels with y up. It exists also when nothing is drawn.
class Screen {
public:
    static Vec2Int Size() { return size; }
    static float Aspect() { return static_cast<float>(size.x) / static_cast<float>(size.y); }

    // The part that no notch or rounded corner covers.
    static Rect SafeArea() { return safeArea; }

    // The safe area becomes the whole screen.
    static void Resize(Vec2Int pixels)
    {
        size = glm::max(pixels, Vec2Int(1));
        safeArea = {Vec2(0), Vec2(size)};
    }
    static void SetSafeArea(Rect area) { safeArea = area; }

private:
    static inline Vec2Int size{540, 960};
    static inline Rect safeArea{Vec2(0), Vec2(size)};
};

} // namespace sawline
