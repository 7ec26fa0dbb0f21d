#pragma once

#include "targeting/sdks/IConsentSdk.h"

namespace sawline {

// Stands in for the consent platform: it is ready on the next frame, knows one service and has nothing to collect.
// Its screens answer by themselves.
class LocalConsentSdk : public IConsentSdk {
public:
    void Initialize(const ConsentSdkOptions& options, std::function<void(const ConsentReadyStatus&)> onReady,
                    std::function<void(const std::string&)> onError) override;
    bool IsInitialized() const override { return isInitialized; }

    void ShowFirstLayer(OnAnswer onAnswer) override;
    void ShowSecondLayer(OnAnswer onAnswer) override { ShowFirstLayer(std::move(onAnswer)); }
    void ClearUserSession() override {}

private:
    std::vector<ServiceConsent> consents{{.service = "local", .isGranted = true}};
    bool isInitialized = false;
};

} // namespace sawline
