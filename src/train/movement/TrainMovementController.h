#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "persistence/Receivers.h"

namespace sawline {

class Locomotive;
class WagonsController;
struct TrainMovementConfig;

// Turns the player's touch into the locomotive's speed: the train runs while the world is held, and brakes when it is
// let go.
class TrainMovementController : public SceneSingleton<TrainMovementController>,
                                public IOrderable,
                                public ICacheInitializationReceiver,
                                public ICacheDeinitializationReceiver {
public:
    TrainMovementController(Locomotive& locomotive, WagonsController& wagonsController);

    // The top speed: of the bought level, then under the train's weight, then with the Speed stat.
    float CurrentLevelMaxSpeed() const;
    float BaseMaxSpeed() const;
    float GetMaxSpeedWithModifier(float modifier) const { return BaseMaxSpeed() * (1 + modifier); }
    float MaxSpeed() const { return maxSpeed; }

    // Where the top speed lies between the slowest and the fastest level, from 0 to 1.
    float CurrentMaxSpeedRatio() const;

    void IncreaseMaxSpeed();
    void AddTemporalSpeed();
    float TemporalSpeed() const { return temporalSpeed; }

    // Stops the train dead, as at the end of a level.
    void FreezeMovement();
    void UnfreezeMovement() { isMovementFreezed = false; }
    bool IsMovementFreezed() const { return isMovementFreezed; }

    // For the nitro and the attributes. Auto movement holds the throttle open.
    void ChangeAutoMovementState(bool enable) { isAutoMovementEnabled = enable; }
    bool IsAutoMovementEnabled() const { return isAutoMovementEnabled; }
    void SetSpeedMultiplier(float multiplier) { speedMultiplier = multiplier; }
    void ResetSpeedMultiplier() { speedMultiplier = 1; }
    float SpeedMultiplier() const { return speedMultiplier; }
    void ChangeHighSpeedVfxState(bool enable) { isHighSpeedVfxEnabled = enable; }

    bool IsAccelerating() const { return isAccelerating; }
    void SimulateMovementStart() const { OnMovementStarted.Raise(); }
    Event<> OnMovementStarted;

    // After the locomotive in the list of receivers, so that the whole train is weighed.
    void OnInitialize(const Cache* cache) override;
    void OnDeinitialize(Cache& cache) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateMaxSpeed();
    void OnInputUpdate();
    void UpdateState();
    void UpdateSpeed();
    void SpeedUp(float target);
    void SlowDown(float target);
    void Brake(float target);

    const TrainMovementConfig& config;
    Ref<Locomotive> locomotive;
    Ref<WagonsController> wagonsController;

    int maxSpeedLevel = 1;
    float maxSpeed = 5;
    float speed = 0;
    float temporalSpeed = 0;
    float speedMultiplier = 1;

    bool isMovementFreezed = false;
    bool isAccelerating = false;
    bool isAcceleratedPreviousFrame = false;
    bool isAutoMovementEnabled = false;
    bool isHighSpeedVfxEnabled = false;
};

} // namespace sawline
