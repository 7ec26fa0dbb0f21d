#pragma once

#include "core/states/OfferStates.h"
#include "core/states/StateMachine.h"
#include "engine/scene/Singleton.h"
#include "world/buildings/BuildingBase.h"

namespace sawline {

class KioskVisual;
class TNTPopUp;
enum class PopUpState;

// The kiosk that turns up beside the track from time to time. Letting go of the screen beside it opens its offer.
class TNTBuyStation : public SceneSingleton<TNTBuyStation, BuildingBase> {
public:
    TNTBuyStation();

    Ref<TNTPopUp> tntPopUp;
    Ref<KioskVisual> visual;
    int MissedInteractionsCount = 0; // passes of the locomotive that did not open the popup

    static bool IsDisplayable();
    bool IsOffers() const { return stateMachine.IsStateActive<OfferState>(); }
    sawline::PopUpState PopUpState() const;

    // In the tutorial the offer comes at once, is free and does not run out.
    void SetTutorialState(bool enable) { isInTutorial = enable; }

    void OnRewardRequested() { isRewardRequested = true; }
    void OnRewardReceive() { isRewardReceived = true; }

    // Lets the popup open again during the same pass.
    void ResetInteractionState() { isInteracted = false; }

private:
    static constexpr float offerDuration = 180;
    static constexpr float cooldownDuration = 120;

    void OnFirstFrame() override;
    void OnFrame() override { stateMachine.Update(); }

    const std::type_info& InteractionSenderType() const override;
    void HandleOnTriggerEnter(BaseTrackUser& rider, bool isFirst) override;
    void HandleOnTriggerExit(BaseTrackUser& rider, bool isLast) override;
    void OnInputUpdate();

    void AppearWithAnimation() override;
    void AppearWithoutAnimation() override;
    void DisappearWithAnimation() override;
    void DisappearWithoutAnimation() override;

    void AddTransitions();
    Routine EnterInitialState();
    void EnterOfferState();
    void UpdateOfferState(float progress);
    void ExitOfferState();

    StateMachine stateMachine{true};
    LockedState lockedState;
    OfferState offerState;
    CooldownState cooldownState;

    bool isInteracted = false; // the popup has opened during this pass
    bool isOfferFinished = true;
    bool isRewardRequested = false;
    bool isRewardReceived = false;
    bool isCooldownFinished = false;
    bool isInTutorial = false;
};

// The kiosk looks for its place eastwards from a cell inside the loop. Its timers need a parent that stays active.
TNTBuyStation& BuildTNTBuyStation(SceneObject& parent, Vec2Int insideCell);

} // namespace sawline
