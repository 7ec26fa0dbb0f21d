#pragma once

#include "persistence/wallet/IDoubleCounter.h"

namespace sawline {

// A counter that lives in memory only.
class GenericCounterDouble : public IDoubleCounter {
public:
    double Value() const { return value; }
    double GetValue() const override { return value; }

    // Refuses a negative value. Any other raises the event, also an unchanged one.
    void SetValue(double newValue)
    {
        if (!IsAcceptable(newValue))
            return;
        value = newValue;
        OnValueChanged.Raise();
    }
    void Add(double amount) { SetValue(value + amount); }

private:
    double value = 0;
};

} // namespace sawline
