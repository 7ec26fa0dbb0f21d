/*
 * Passes each accepted change on in a fixed order: the report, the stored value, then the event,
 * so listeners of OnValueChanged already read the new value.
 */
#include "persistence/wallet/LongtermGenericCounterInt.h"

namespace sawline {

LongtermGenericCounterInt::LongtermGenericCounterInt(std::string saveKey, std::string analyticsName,
                                                     bool canSendAnalytics)
    : ReportedCounter(std::move(analyticsName), canSendAnalytics), value(Module::Inventory, std::move(saveKey))
{
}

void LongtermGenericCounterInt::SetValue(int newValue)
{
    const int oldValue = Value();
    if (!IsAcceptable(newValue) || newValue == oldValue)
        return;

    // Subtracted in 64 bits, so that the difference cannot overflow. Going from 5 to 2 reports 3
    // as spent, with the old balance of 5.
    const auto amount = static_cast<float>(std::abs(std::int64_t{newValue} - oldValue));
    Report(oldValue < newValue ? OnCurrencyObtained : OnCurrencySpent, amount, static_cast<float>(oldValue));
    SetChangesSource("");

    value.Set(newValue);
    OnValueChanged.Raise();
}

} // namespace sawline
