/*
 * Holds the value in memory and touches the store only when loading and saving. A gain is reported
 * as it is set, while a fall stays unreported until ReportSpend sums it up.
 */
#include "persistence/wallet/FrequentLongtermCounterFloat.h"

#include "engine/math/Math.h"
#include "persistence/LongtermStore.h"

namespace sawline {

FrequentLongtermCounterFloat::FrequentLongtermCounterFloat(std::string saveKey, std::string analyticsName,
                                                           bool canSendAnalytics)
    : ReportedCounter(std::move(analyticsName), canSendAnalytics), saveKey(std::move(saveKey))
{
}

void FrequentLongtermCounterFloat::SetValue(float newValue)
{
    const bool isIncrease = newValue > value;
    // Reported before the value changes, so the balance is the old one: going from 10 to 15 sends
    // amount 5 and balance 10.
    if (isIncrease)
        Report(OnCurrencyObtained, newValue - value, value);
    SetChangesSource("");

    value = Clamp(newValue, 0, std::numeric_limits<float>::max());
    OnValueChanged.Raise();
    OnDetailedValueChanged.Raise(newValue, isIncrease);
}

void FrequentLongtermCounterFloat::ReportSpend(std::string source, float fromValue)
{
    SetChangesSource(std::move(source));
    // Here the balance is the one after spending: from 20 down to 14 it sends amount 6 and balance
    // 14.
    Report(OnCurrencySpent, fromValue - value, value);
}

void FrequentLongtermCounterFloat::LoadFromSaves()
{
    // Assigned directly, so that loading raises no event and reports no gain.
    value = std::max(0.0f, LongtermStore::GetFloat(Module::Inventory, saveKey, 0));
}

void FrequentLongtermCounterFloat::Save() const
{
    LongtermStore::SetFloat(Module::Inventory, saveKey, value);
}

} // namespace sawline
