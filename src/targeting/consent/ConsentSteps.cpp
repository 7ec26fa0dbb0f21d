/*
 * Carries out the steps of the consent flow, each as a routine that works on one shared context.
 * InitStep starts the SDK and returns; its callbacks later fill in the ready status or the error
 * flag, which CmpStep reads after its wait. CmpStep then shows the platform's screen, applies the
 * consents the platform already has, or grants the suite's consents where the region is not
 * covered. SettingsCmpStep shares the asking with CmpStep but opens the second layer.
 */
#include "targeting/consent/ConsentSteps.h"

#include "core/config/ServicesConfig.h"
#include "targeting/consent/UserConsentManager.h"
#include "targeting/sdks/Sdks.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr int sdkTimeoutMilliseconds = 10000;
// In seconds, and twice the SDK's own limit of 10000 milliseconds, so a failure that the SDK
// reports can end the wait first.
constexpr double longestWaitForSdk = 20;
constexpr float pauseBeforeGranting = 0.5f;

#ifdef NDEBUG
constexpr bool isDebugBuild = false;
#else
constexpr bool isDebugBuild = true;
#endif

IConsentSdk& Sdk()
{
    return *Sdks::Shared().consent;
}

// Appends, so an answer given later from the settings follows the earlier entries. The stored mark
// is set whatever the single entries say.
void ApplyConsent(UserConsentContext& context, const std::vector<ServiceConsent>& consents)
{
    UserConsentManager::Log(fmt::format("CMP consents received {0}", consents.size()));
    context.CmpConsents.insert(context.CmpConsents.end(), consents.begin(), consents.end());
    context.Cmp.Set(true);
}

Routine AskOnScreen(UserConsentContext& context, void (IConsentSdk::*showScreen)(IConsentSdk::OnAnswer))
{
    context.WasCmpShown = true;
    // Shared with the callback, so a late answer still has somewhere to write. The optional tells
    // an answer with no consents from no answer yet. The wait for it has no time limit.
    const auto answer = std::make_shared<std::optional<std::vector<ServiceConsent>>>();
    (Sdk().*showScreen)([answer](const std::vector<ServiceConsent>& consents) { *answer = consents; });

    UserConsentManager::Log("Waiting for CMP consent.");
    co_await Until([&] { return answer->has_value(); });
    UserConsentManager::Log("Waiting for CMP consent is done.");
    ApplyConsent(context, answer->value());
}

Routine GrantOutsideCmpRegions(std::string countryCode)
{
    UserConsentManager::Log("Skip CMP step! User region is not in CMP regions: " + countryCode);
    co_await UnscaledSeconds(pauseBeforeGranting);

    UserConsentManager::Log("The analytics suite's consents are set anyway.");
    IAnalyticsSuite& suite = *Sdks::Shared().analyticsSuite;
    using enum SuiteConsent;
    // The four grants come before collection is switched on, so the suite starts collecting with
    // them in place. Cmp is not stored on this path, so the next run meets the region check again.
    for (const SuiteConsent kind : {AdStorage, AnalyticsStorage, AdUserData, AdPersonalization})
        suite.GrantConsent(kind);
    suite.SetAnalyticsCollectionEnabled(true);
}

// Why the platform cannot be asked, if it cannot.
std::optional<std::string_view> ObstacleToAsking(const UserConsentContext& context)
{
    // The error is tested first, because after one the SDK may also be uninitialized and the
    // timeout message would mislead. A nullopt means that CmpReadyStatus has a value, which
    // CmpStep relies on.
    if (context.CmpInitializationError)
        return "CMP step skipped because of an initialization error.";
    if (!Sdk().IsInitialized())
        return "CMP step skipped because of timeout. Probably poor internet connection.";
    if (!context.CmpReadyStatus)
        return "CMP ready status not gained!";
    return std::nullopt;
}

} // namespace

Routine InitStep::DoStep(UserConsentContext& context) const
{
    const ConsentSdkOptions options{.settingsId = Config<ServicesConfig>().consentSettingsId,
                                    .initTimeoutMilliseconds = sdkTimeoutMilliseconds,
                                    .requestTimeoutMilliseconds = sdkTimeoutMilliseconds,
                                    .debugMode = isDebugBuild,
                                    .consentMediation = true,
                                    .disableSystemBackButton = true};
    if (options.settingsId.empty()) {
        UserConsentManager::LogError("The consent SDK's settings id is empty.");
        co_return;
    }
    co_await NextFrame();

    // Both callbacks keep a reference to the context and may run after this routine has ended, so
    // the context must outlive them.
    const auto onReady = [&context](const ConsentReadyStatus& status) {
        context.CmpReadyStatus = status;
        UserConsentManager::Log(
            fmt::format("CMP is ready. Should collect consent: {}, banner required: {}, consents: {}, location: {} {}",
                        ToText(status.shouldCollectConsent), ToText(status.bannerRequiredAtLocation),
                        status.consents.size(), status.countryCode, status.regionCode));
    };
    Sdk().Initialize(options, onReady, [&context](const std::string& error) {
        UserConsentManager::LogWarning("CMP could not be initialized: " + error);
        context.CmpInitializationError = true;
    });
}

Routine GdprStep::DoStep(UserConsentContext& context) const
{
    UserConsentManager::Log("Gdpr step started");
    if (context.Gdpr.Exists()) {
        UserConsentManager::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    UserConsentManager::Log("Starting the custom window flow.");
    // False makes the manager store the acceptance, which the check above finds in the next run.
    co_await UserConsentManager::Instance->ShowGdprWindow(false);
}

Routine CmpStep::DoStep(UserConsentContext& context) const
{
    UserConsentManager::Log("CMP step started. Waiting for the SDK.");
    const double deadline = Time::UnscaledNow() + longestWaitForSdk;
    co_await Until(
        [&] { return Sdk().IsInitialized() || context.CmpInitializationError || Time::UnscaledNow() > deadline; });
    if (const std::optional<std::string_view> obstacle = ObstacleToAsking(context)) {
        UserConsentManager::Log(*obstacle);
        co_return;
    }

    const ConsentReadyStatus& status = *context.CmpReadyStatus;
    UserConsentManager::Log(fmt::format("Waiting for init is complete. Should collect consent {0} geo is {1}",
                                        ToText(status.shouldCollectConsent), status.countryCode));
    // A stored answer outranks the region: a player who answered once and now starts in an
    // unsupported country still goes to the two branches below. Without one, that country gets the
    // grants and no screen.
    if (!context.Cmp.Exists() && !Config<UserConsentSettings>().Supports(status.countryCode))
        co_await GrantOutsideCmpRegions(status.countryCode);
    else if (status.shouldCollectConsent)
        co_await AskOnScreen(context, &IConsentSdk::ShowFirstLayer);
    else
        ApplyConsent(context, status.consents);
}

Routine SettingsCmpStep::DoStep(UserConsentContext& context) const
{
    return AskOnScreen(context, &IConsentSdk::ShowSecondLayer);
}

std::unique_ptr<BaseStep> MakeStep(ConsentStepType type)
{
    if (type == ConsentStepType::GdprStep)
        return std::make_unique<GdprStep>();
    if (type == ConsentStepType::CmpStep)
        return std::make_unique<CmpStep>();
    // Any other type becomes an AttStep, which is never ready, so the flow logs it as skipped.
    return std::make_unique<AttStep>();
}

} // namespace sawline
