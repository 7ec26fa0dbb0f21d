/*
 * Runs the consent flow and owns the context that its steps share. StartFlow begins RunFlow, which
 * awaits the init step and then the configured steps one after another, so a later step sees what
 * the earlier ones wrote. The window and the platform's screen can also be opened from the
 * settings, outside the flow, on the same context.
 */
#include "targeting/consent/UserConsentManager.h"

#include "core/config/ServicesConfig.h"
#include "core/log/LogSystem.h"
#include "targeting/consent/ConsentWindow.h"
#include "targeting/sdks/Sdks.h"

#include <fmt/core.h>

namespace sawline {

namespace {

void Write(std::string_view text, LogType type)
{
    LogSystem::Log(fmt::format("[UserConsentManager] {}", text), LogColor::White, LogCategory::SDK, type);
}

} // namespace

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished)
{
    StartTask(RunFlow(std::move(onFlowFinished)));
}

void UserConsentManager::RemoveConsent()
{
    // With the key gone, GdprStep shows the window again the next time the flow runs.
    UserConsentContext::Gdpr.Set(false);
    Sdks::Shared().consent->ClearUserSession();
}

bool UserConsentManager::NeedShowCmpButton() const
{
    const std::optional<ConsentReadyStatus>& status = context.CmpReadyStatus;
    // The same region rule as in CmpStep: a stored answer or a supported country. Until the ready
    // status has arrived the button is not needed.
    return status && !status->consents.empty() &&
           (context.Cmp.Exists() || Config<UserConsentSettings>().Supports(status->countryCode));
}

void UserConsentManager::ShowCmpFromSettings()
{
    StartTask(settingsCmpStep.DoStep(context));
}

RoutineHandle UserConsentManager::ShowGdprWindow(bool fromSettings, std::string_view languageCode)
{
    // An empty code keeps the language set before.
    if (!languageCode.empty())
        language = languageCode;
    return StartTask(AwaitAcceptance(fromSettings));
}

void UserConsentManager::Log(std::string_view text)
{
    Write(text, LogType::Message);
}

void UserConsentManager::LogWarning(std::string_view text)
{
    Write(text, LogType::Warning);
}

void UserConsentManager::LogError(std::string_view text)
{
    Write(text, LogType::Error);
}

void UserConsentManager::OnCreate()
{
    Log(fmt::format("{0}.{1}.{2} version initialized!", ManagerVersion[0], ManagerVersion[1], ManagerVersion[2]));
    Log("Consent SDK settings id: " + Config<ServicesConfig>().consentSettingsId);
}

Routine UserConsentManager::RunFlow(std::function<void()> onFlowFinished)
{
    co_await initStep.DoStep(context);
    for (const ConsentStepType type : Config<UserConsentSettings>().steps) {
        // Held here until DoStep ends, because the routine may still use the step while it is
        // suspended.
        const std::unique_ptr<BaseStep> step = MakeStep(type);
        if (step->IsStepReadyToDo(context))
            co_await step->DoStep(context);
        else
            Log(fmt::format("{0} is skipped!", ToText(type)));
    }
    Log("UCM flow finished!");
    // Runs once, after the last step, also when steps were skipped. It must hold a function, since
    // calling an empty std::function throws.
    onFlowFinished();
}

Routine UserConsentManager::AwaitAcceptance(bool fromSettings)
{
    const ConsentTexts& texts = Config<UserConsentLocalization>().TextsIn(language);
    const Ref<ConsentWindow> window = Instantiate([&]() -> auto& { return BuildConsentWindow(Object(), texts); });
    context.WasGdprShown = true;

    Log("GDPR window is shown! Wait for confirmation");
    co_await Until([&] { return window->IsAccepted(); });
    // From the settings an acceptance just closes the window and stores nothing.
    if (!fromSettings) {
        context.Gdpr.Set(true);
        Log("GDPR consent is given.");
    }
    window->Object().Destroy();
}

} // namespace sawline
