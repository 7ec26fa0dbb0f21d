#pragma once

#include "engine/scene/Singleton.h"
#include "targeting/consent/ConsentSteps.h"

namespace sawline {

// Runs the consent flow at launch, and reopens its screens from the settings. It is made on demand.
class UserConsentManager : public KeptSingleton<UserConsentManager> {
public:
    static constexpr std::array ManagerVersion{5, 2, 2};

    void StartFlow(std::function<void()> onFlowFinished);
    // Whether the player has accepted our window.
    static bool GdprConsent() { return UserConsentContext::Gdpr.IsGiven(); }
    // The next launch asks again.
    static void RemoveConsent();

    // Whether the settings offer the consent platform's screen.
    bool NeedShowCmpButton() const;
    void ShowCmpFromSettings();
    // The handle runs until the player has accepted. A language, once given, stays.
    RoutineHandle ShowGdprWindow(bool fromSettings, std::string_view languageCode = {});

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

private:
    void OnCreate() override;

    Routine RunFlow(std::function<void()> onFlowFinished);
    Routine AwaitAcceptance(bool fromSettings);

    UserConsentContext context;
    InitStep initStep;
    SettingsCmpStep settingsCmpStep;
    std::string language;
};

} // namespace sawline
