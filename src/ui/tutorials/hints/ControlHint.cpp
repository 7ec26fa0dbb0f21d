/*
 * Drives a veil and a pointing hand as one hint on a single control. The builder gives the veil
 * its hole's radius from the look, and passes the whole look to the hand.
 */
#include "ui/tutorials/hints/ControlHint.h"

#include "ui/tutorials/TutorialsConfig.h"

namespace sawline {

void ControlHint::Show(const Component& control) const
{
    RectTransform& rect = RectTransform::Of(control.Object());
    fadeMask->Highlight(rect);
    interactiveHand->Show(rect);
}

void ControlHint::Hide() const
{
    fadeMask->Hide();
    interactiveHand->Hide();
}

ControlHint AddControlHint(Parent parent, const HintLook& look, const HintOrders& orders)
{
    FadeMask& mask = AddFadeMask(parent, orders.veil, orders.focus);
    mask.maxMaskValue = look.maxMaskValue;
    return {mask, AddPointingHand(parent, look, orders.hand)};
}

} // namespace sawline
