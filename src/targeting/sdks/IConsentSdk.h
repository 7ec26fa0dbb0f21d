#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sawline {

struct ConsentSdkOptions {
    std::string settingsId;
    int initTimeoutMilliseconds = 0;
    int requestTimeoutMilliseconds = 0;
    bool debugMode = false;
    bool consentMediation = false;
    bool disableSystemBackButton = false;
};

// Whether one outside service may process the player's data.
struct ServiceConsent {
    std::string service;
    bool isGranted = false;
};

struct ConsentReadyStatus {
    bool shouldCollectConsent = false;
    bool bannerRequiredAtLocation = false;
    std::vector<ServiceConsent> consents;
    std::string countryCode;
    std::string regionCode;
};

// What the game needs of the consent platform's SDK. Callbacks run on a later frame.
class IConsentSdk {
public:
    using OnAnswer = std::function<void(const std::vector<ServiceConsent>&)>;

    virtual ~IConsentSdk() = default;

    virtual void Initialize(const ConsentSdkOptions& options, std::function<void(const ConsentReadyStatus&)> onReady,
                            std::function<void(const std::string& error)> onError) = 0;
    virtual bool IsInitialized() const = 0;

    // The screen that asks, and the one on which an earlier answer is changed.
    virtual void ShowFirstLayer(OnAnswer onAnswer) = 0;
    virtual void ShowSecondLayer(OnAnswer onAnswer) = 0;
    virtual void ClearUserSession() = 0;
};

} // namespace sawline
