#pragma once

#include "persistence/LongtermValue.h"
#include "persistence/wallet/ReportedCounter.h"

namespace sawline {

// A counter of whole things that saves itself at every change.
class LongtermGenericCounterInt : public ReportedCounter {
public:
    LongtermGenericCounterInt(std::string saveKey, std::string analyticsName, bool canSendAnalytics);

    int Value() const { return value.Get(); }
    double GetValue() const override { return Value(); }

    // Refuses a negative value, and ignores an unchanged one.
    void SetValue(int newValue);

    // A gain or, below 0, a payment, with the reason that is reported for it.
    void Add(int amount, std::string source)
    {
        SetChangesSource(std::move(source));
        SetValue(Value() + amount);
    }

    // Pays the price if there is enough, and says whether there was.
    bool TrySpend(int price, std::string source)
    {
        const bool isEnough = Value() >= price;
        if (isEnough)
            Add(-price, std::move(source));
        return isEnough;
    }

private:
    LongtermValue<int> value;
};

} // namespace sawline
