/*
 * Works out the train's speed and hands it to the locomotive. The top speed is cached: it comes
 * from the bought level, the wagon count, the wagon weight and the Speed modifier, and is worked
 * out again when the layout, weight or modifier events fire, after an upgrade and after loading.
 * Input updates then decide whether the throttle is open and move the speed towards a target,
 * which joins that cached value with a draining temporary boost and a multiplier. Of this state,
 * the level alone goes into the cache.
 */
#include "train/movement/TrainMovementController.h"

#include "core/input/InputService.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "persistence/cache/Cache.h"
#include "progression/stats/StatModifiersProvider.h"
#include "train/locomotive/Locomotive.h"
#include "train/locomotive/LocomotiveVfx.h"
#include "train/movement/TrainMovementConfig.h"
#include "train/wagons/WagonsController.h"

namespace sawline {

namespace {

// Wagons up to this count do not slow the train.
constexpr int weightlessWagonsCount = 2;
// Share of the configured deceleration used when braking with a target above the base top speed,
// so a boosted train rolls on longer.
constexpr float boostedBrakingShare = 0.6f;

GlobalStatModifier& SpeedModifier()
{
    return StatModifiersProvider::Shared().GetStatModifier(StatType::Speed);
}

} // namespace

TrainMovementController::TrainMovementController(Locomotive& locomotive, WagonsController& wagonsController)
    : config(Config<TrainMovementConfig>()), locomotive(locomotive), wagonsController(wagonsController)
{
}

void TrainMovementController::OnEnable()
{
    wagonsController->OnTrainLayoutChange.Subscribe(*this, &TrainMovementController::UpdateMaxSpeed);
    TrainMovementConfig::OnWagonWeightValueChanged.Subscribe(*this, &TrainMovementController::UpdateMaxSpeed);
    SpeedModifier().OnValueChanged.Subscribe(*this, &TrainMovementController::UpdateMaxSpeed);
    InputService::Instance->OnUpdated.Subscribe(*this, &TrainMovementController::OnInputUpdate);
    // Catches up with changes to the layout, weight or modifier that came while the component was
    // disabled and unsubscribed.
    UpdateMaxSpeed();
}

void TrainMovementController::OnDisable()
{
    // The controller and the input service may already be gone here, and then there is nothing to
    // unsubscribe from.
    if (wagonsController)
        wagonsController->OnTrainLayoutChange.Unsubscribe(*this);
    TrainMovementConfig::OnWagonWeightValueChanged.Unsubscribe(*this);
    SpeedModifier().OnValueChanged.Unsubscribe(*this);
    if (InputService::Instance)
        InputService::Instance->OnUpdated.Unsubscribe(*this);
}

void TrainMovementController::OnInitialize(const Cache* cache)
{
    // Without a cache the level keeps its starting value, but the top speed must still be worked
    // out in place of the field's default.
    if (cache)
        maxSpeedLevel = cache->trainState.maxSpeedLevel;
    UpdateMaxSpeed();
}

void TrainMovementController::OnDeinitialize(Cache& cache)
{
    cache.trainState.maxSpeedLevel = maxSpeedLevel;
}

float TrainMovementController::CurrentLevelMaxSpeed() const
{
    return static_cast<float>(config.maxSpeedOptions.At(maxSpeedLevel));
}

float TrainMovementController::BaseMaxSpeed() const
{
    // At a wagon weight of 0.1, seven connected wagons leave five that count, so a level speed of
    // 6 becomes 6 / 1.5 = 4.
    const auto extraWagons = static_cast<float>(locomotive->ConnectedWagonsCount() - weightlessWagonsCount);
    return CurrentLevelMaxSpeed() / (TrainMovementConfig::WagonWeight * extraWagons + 1);
}

float TrainMovementController::CurrentMaxSpeedRatio() const
{
    // Needs a non-empty list. With options from 4 to 12, a top speed of 6 gives 0.25. The weight
    // and the Speed modifier count here, the temporary boost and the multiplier do not.
    const std::vector<double>& speeds = config.maxSpeedOptions.values;
    return InverseLerp(static_cast<float>(speeds.front()), static_cast<float>(speeds.back()), maxSpeed);
}

void TrainMovementController::UpdateMaxSpeed()
{
    maxSpeed = GetMaxSpeedWithModifier(SpeedModifier().GetBaseValueModifier());
}

void TrainMovementController::IncreaseMaxSpeed()
{
    AddTemporalSpeed();
    ++maxSpeedLevel;
    // The level does not act by itself: the cached top speed has to be refreshed after it changes.
    UpdateMaxSpeed();
    locomotive->vfx->PlayUpgradeAnimation();
}

void TrainMovementController::AddTemporalSpeed()
{
    temporalSpeed += config.temporalSpeedPerUpgrade;
}

void TrainMovementController::FreezeMovement()
{
    isMovementFreezed = true;
    speed = 0;
    locomotive->SetSpeed(0);
}

void TrainMovementController::OnInputUpdate()
{
    UpdateState();
    // While frozen, the throttle state still follows the input, but the speed and the temporary
    // boost stand still.
    if (!isMovementFreezed)
        UpdateSpeed();
}

// A touch that began on the interface never drives the train, wherever it goes from there.
void TrainMovementController::UpdateState()
{
    const InputService& input = *InputService::Instance;
    // Must be saved before the new state is worked out, since starting and braking effects depend
    // on the change between the two.
    isAcceleratedPreviousFrame = isAccelerating;
    // A new press has to start off the interface, but a press already driving the train may slide
    // over it and still count.
    isAccelerating = isAccelerating ? input.IsReceivingInput() : input.HasInitialTouch() && !input.IsPointerOverUI();
    isAccelerating |= isAutoMovementEnabled;
}

void TrainMovementController::UpdateSpeed()
{
    const float modifier = SpeedModifier().GetBaseValueModifier();
    // The cached top speed already holds the modifier, so it is added here for the boost alone.
    // Top speed 6, boost 2, modifier 0.5 and multiplier 2 give 2 * (6 + 2 + 1) = 18.
    const float target = speedMultiplier * (maxSpeed + temporalSpeed + temporalSpeed * modifier);
    // Drains with the throttle shut too, and stops at 0 so that it cannot turn into a penalty.
    temporalSpeed = std::max(temporalSpeed - config.temporalSpeedDeceleration * Time::Delta(), 0.0f);

    if (!isAccelerating)
        Brake(target);
    else if (speed <= target)
        SpeedUp(target);
    else
        SlowDown(target);
    locomotive->SetSpeed(speed);
}

void TrainMovementController::SpeedUp(float target)
{
    if (!isAcceleratedPreviousFrame) {
        if (isHighSpeedVfxEnabled)
            locomotive->vfx->PlayHighSpeedVfx();
        locomotive->vfx->PlayStartMovementSmokeVfx();
        OnMovementStarted.Raise();
    }
    // The step is a share of the target, so a rate of 0.5 reaches a steady target from rest in two
    // seconds, however high it is.
    const float rate = target > BaseMaxSpeed() ? config.extraAcceleration : config.accelerationFromZero;
    speed = Clamp(speed + target * rate * Time::Delta(), 0, target);
}

void TrainMovementController::SlowDown(float target)
{
    // Runs when the boost has drained or the multiplier has dropped under a moving train; it ends
    // at the target, not below it.
    speed = std::max(speed - target * config.extraDeceleration * Time::Delta(), target);
    locomotive->vfx->StopSpeedLinesVfx();
}

void TrainMovementController::Brake(float target)
{
    if (isAcceleratedPreviousFrame)
        locomotive->vfx->PlayStartMovementSmokeVfx();
    const float rate = target > BaseMaxSpeed() ? config.decelerationToZero * boostedBrakingShare : BaseMaxSpeed();
    speed = std::max(speed - target * rate * Time::Delta(), 0.0f);
    locomotive->vfx->StopSpeedLinesVfx();
}

} // namespace sawline
