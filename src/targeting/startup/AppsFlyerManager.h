#pragma once

#include "engine/scene/Component.h"
#include "targeting/sdks/IAttribution.h"

namespace sawline {

// Starts the attribution SDK, and writes what that reports to its log.
class AppsFlyerManager : public Component, public IConversionDataListener {
public:
    void Init();

    void onConversionDataSuccess(std::string_view conversionData) override;
    void onConversionDataFail(std::string_view error) override;
    void onAppOpenAttribution(std::string_view attributionData) override;
    void onAppOpenAttributionFailure(std::string_view error) override;
};

} // namespace sawline
