#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Drawable.h"

namespace sawline {

// A ribbon along the way that its object has come. Disabling it forgets the way.
class TrailRenderer : public Drawable {
public:
    float lifetime = 0.3f;
    float width = 0.2f;
    bool isAdditive = false;

    // From the object at 0 to the tail's end at 1.
    Curve widthAlongTrail{{0, 1}, {1, 0}};
    Gradient color;

    void Clear() { points.clear(); }

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

    std::vector<Point> points; // oldest first
};

} // namespace sawline
