#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Keeps its active children in a centred row, a fixed distance apart whatever their sizes.
class CustomHorizontalGroup : public Component {
public:
    explicit CustomHorizontalGroup(float distanceBetweenElements) : distanceBetweenElements(distanceBetweenElements) {}

    float distanceBetweenElements;

    void UpdateLayout();

private:
    void OnLateFrame() override { UpdateLayout(); }
};

} // namespace sawline
