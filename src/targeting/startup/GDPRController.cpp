/*
 * Carries the launch from the first frame of the boot scene to the loading of a level. The consent
 * flow sits in the middle and ends in a callback, so whatever depends on the player's answer
 * belongs in OnFlowFinished.
 */
#include "targeting/startup/GDPRController.h"

#include "core/log/LogSystem.h"
#include "core/scenes/OnDemand.h"
#include "core/scenes/SceneLoader.h"
#include "persistence/legacy/MigrationHandlerLegacy.h"
#include "progression/levels/LevelTracker.h"
#include "targeting/consent/UserConsentManager.h"
#include "targeting/sdks/Sdks.h"
#include "targeting/startup/AppsFlyerManager.h"
#include "targeting/startup/FirebaseManager.h"

namespace sawline {

void GDPRController::ReceiveDependencies(const Dependencies& dependencies)
{
    // Construct fills the two references that OnFlowFinished uses without a null check, so
    // injection must come before the flow ends.
    dependencies.Inject(*this, &GDPRController::Construct, "Construct");
}

void GDPRController::Construct(AppsFlyerManager& appsFlyerManager, FirebaseManager& analyticsSuiteManager)
{
    appsFlyer = appsFlyerManager;
    firebaseManager = analyticsSuiteManager;
}

void GDPRController::OnFirstFrame()
{
    // Comes first so that the consent flow and the choice of level both run after an old save has
    // been imported.
    MigrationHandlerLegacy::TryMigrate();
    OnDemand<UserConsentManager>().StartFlow([self = Ref(*this)] { self->OnFlowFinished(); });
}

void GDPRController::OnFlowFinished() const
{
    const bool hasConsent = UserConsentManager::GdprConsent();
    Sdks::Shared().adMediation->SetHasUserConsent(hasConsent);
    LogSystem::Log("SetHasUserConsent: " + ToText(hasConsent), LogCategory::SDK);

    appsFlyer->Init();
    firebaseManager->Init();
    // Loading comes last because both managers mark their objects to be kept across scenes in
    // Init; before that they would belong to the scene being left.
    SceneLoader::Instance->LoadScene(LevelTracker::ActiveLevel());
}

} // namespace sawline
