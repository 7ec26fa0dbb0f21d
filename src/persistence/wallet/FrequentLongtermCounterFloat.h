#pragma once

#include "persistence/wallet/ReportedCounter.h"

namespace sawline {

// A counter that may change every frame, and so reaches the disk only when it is told to.
class FrequentLongtermCounterFloat : public ReportedCounter {
public:
    FrequentLongtermCounterFloat(std::string saveKey, std::string analyticsName, bool canSendAnalytics);

    float Value() const { return value; }
    double GetValue() const override { return value; }

    // Stops at 0, and always raises both events. Only gains are reported here.
    void SetValue(float newValue);

    // A gain, with the reason that is reported for it.
    void Add(float amount, std::string source)
    {
        SetChangesSource(std::move(source));
        SetValue(Value() + amount);
    }
    // Reports in one go what has been spent since the counter stood at `fromValue`.
    void ReportSpend(std::string source, float fromValue);

    void LoadFromSaves();
    void Save() const;

    // The value as it was asked for, before it was clamped, and whether it is an increase.
    Event<float, bool> OnDetailedValueChanged;

private:
    std::string saveKey;
    float value = 0;
};

} // namespace sawline
