#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Lets a background pattern glide from one local position to another, over and over.
class PopupPatternHandler : public Component {
public:
    Vec3 startPosition;
    Vec3 endPosition;
    float animationDuration = 7;

private:
    void OnCreate() override { GetTransform().SetLocalPosition(startPosition); }
    void OnFrame() override { MovePattern(); }

    void MovePattern();

    float elapsedTime = 0;
};

} // namespace sawline
