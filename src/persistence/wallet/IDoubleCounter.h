#pragma once

#include "engine/scene/Event.h"

namespace sawline {

// An amount in the wallet, as the wallet's widgets see it.
class IDoubleCounter {
public:
    virtual ~IDoubleCounter() = default;

    virtual double GetValue() const = 0;
    // For a purchase that cannot be paid, so that the widget can draw attention to itself.
    void InvokeValueInsufficient() const { OnValueInsufficient.Raise(); }

    Event<> OnValueChanged;
    Event<> OnValueInsufficient;

protected:
    // Warns of a negative value.
    static bool IsAcceptable(double value);
};

} // namespace sawline
