#pragma once

#include "ui/kit/SortingOrder.h"
#include "ui/tutorials/hints/FadeMask.h"
#include "ui/tutorials/hints/PointingHand.h"

namespace sawline {

// "Tap this, and nothing else": a veil with one control above it, and a hand on that control.
struct ControlHint {
    Ref<FadeMask> fadeMask;
    Ref<PointingHand> interactiveHand;

    void Show(const Component& control) const;
    void Hide() const;
};

// The sorting orders of a hint, from back to front.
struct HintOrders {
    int veil = SortingOrder::tutorialVeil;
    int focus = SortingOrder::tutorialFocus;
    int hand = SortingOrder::tutorialHint;
};

// It is shown and hidden with the screen that its parent is a part of.
ControlHint AddControlHint(Parent parent, const HintLook& look, const HintOrders& orders = {});

} // namespace sawline
