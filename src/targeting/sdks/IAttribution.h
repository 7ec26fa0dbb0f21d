#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace sawline {

// Hears from the attribution SDK where the installation came from.
class IConversionDataListener {
public:
    virtual void onConversionDataSuccess(std::string_view conversionData) = 0;
    virtual void onConversionDataFail(std::string_view error) = 0;
    virtual void onAppOpenAttribution(std::string_view attributionData) = 0;
    virtual void onAppOpenAttributionFailure(std::string_view error) = 0;

protected:
    ~IConversionDataListener() = default;
};

struct AdRevenue {
    std::string networkName;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
};

// What the game needs of the attribution SDK.
class IAttribution {
public:
    using Values = OrderedMap<std::string, std::string>;

    virtual ~IAttribution() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    // The listener may be null.
    virtual void InitSdk(std::string_view devKey, std::string_view appID, Ref<IConversionDataListener> listener) = 0;
    virtual void StartSdk() = 0;
    virtual void Log(std::string_view source, std::string_view text) = 0;

    virtual void SendEvent(std::string_view name, const Values& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const Values& extraValues) = 0;
};

} // namespace sawline
