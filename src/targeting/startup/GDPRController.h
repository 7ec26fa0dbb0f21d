#pragma once

#include "core/boot/Dependencies.h"

namespace sawline {

class AppsFlyerManager;
class FirebaseManager;

// The way out of the boot scene at launch: it imports an old save, runs the consent flow, starts the services that wait
// for consent, and loads the player's level.
class GDPRController : public Component, public IDependencyReceiver {
public:
    void ReceiveDependencies(const Dependencies& dependencies) override;

private:
    void Construct(AppsFlyerManager& appsFlyerManager, FirebaseManager& analyticsSuiteManager);
    void OnFirstFrame() override;

    void OnFlowFinished() const;

    Ref<AppsFlyerManager> appsFlyer;
    Ref<FirebaseManager> firebaseManager;
};

} // namespace sawline
