#pragma once

#include "persistence/wallet/IDoubleCounter.h"

#include <string>

namespace sawline {

// Currency that came or went, for the analytics.
struct CurrencyReport {
    std::string currencyType;
    std::string source;
    float amount = 0;
    float balance = 0;

    bool operator==(const CurrencyReport&) const = default;
};

// A counter whose changes are reported, each with the reason that was named just before it.
class ReportedCounter : public IDoubleCounter {
public:
    static inline Event<const CurrencyReport&> OnCurrencyObtained;
    static inline Event<const CurrencyReport&> OnCurrencySpent;

    void SetChangesSource(std::string source) { changesSource = std::move(source); }

protected:
    ReportedCounter(std::string analyticsName, bool canSendAnalytics)
        : analyticsName(std::move(analyticsName)), canSendAnalytics(canSendAnalytics)
    {
    }

    void Report(const Event<const CurrencyReport&>& event, float amount, float balance) const
    {
        if (canSendAnalytics)
            event.Raise({analyticsName, changesSource, amount, balance});
    }

private:
    std::string analyticsName;
    bool canSendAnalytics;
    std::string changesSource;
};

} // namespace sawline
