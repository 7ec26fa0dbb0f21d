#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// The hand that shows how to rate: it presses the star at which it points.
class RateUsHand : public Component {
public:
    void PlayClickAnimation() { click.Restart(*this, Click()); }
    void DisableHand() { Object().SetActive(false); }

private:
    Routine Click() const;

    RoutineSlot click;
};

} // namespace sawline
