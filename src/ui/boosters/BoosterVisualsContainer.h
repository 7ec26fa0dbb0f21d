#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

struct Hud;

// Stacks the boosters' buttons. One that scales in or out pushes those below it, and a crowd shrinks to fit.
class BoosterVisualsContainer : public Component {
public:
    float distanceBetweenElements = 0;

    // The element is a child that hangs from the top.
    void Add(RectTransform& element) { elements.emplace_back(element); }

private:
    void OnLateFrame() override;

    std::vector<Ref<RectTransform>> elements;
};

BoosterVisualsContainer& BuildBoosterVisualsContainer(const Hud& hud);

} // namespace sawline
