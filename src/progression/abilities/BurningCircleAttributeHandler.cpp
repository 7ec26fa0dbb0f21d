/*
 * Sets the first weapon wagon's burning going from one pass of the fortune wheel in five to the
 * next, and gives the fires one shared sound. The wheel's event either puts the burning out or, on
 * a fifth pass, tries the attribute and lights it. Objects that catch fire stay in a set until
 * they report that their burn has finished. The size of that set decides the volume frame by
 * frame, and the sound stops when the set runs empty.
 */
#include "progression/abilities/BurningCircleAttributeHandler.h"

#include "core/audio/AudioService.h"
#include "progression/abilities/AbilitiesConfig.h"
#include "progression/abilities/FortuneWheel.h"
#include "train/locomotive/Locomotive.h"
#include "train/wagons/WagonWeapon.h"

namespace sawline {

void BurningCircleAttributeHandler::OnFirstFrame()
{
    fortuneWheel->OnInteractionStarted.Subscribe(*this, &BurningCircleAttributeHandler::OnInteractionStart);
    locomotive->FirstWeaponWagon().OnBurnedObject.Subscribe(*this, &BurningCircleAttributeHandler::OnObjectBurn);
}

void BurningCircleAttributeHandler::OnFrame()
{
    const BurningCircleConfig& config = Config<AbilitiesConfig>().burningCircle;
    // With a configured amount of 10, for example, 5 fires give a share of 0.5, which is a volume
    // of 0.5 in a range from 0 to 1.
    const float share = InverseLerp(0.0f, static_cast<float>(config.burningAffectingObjectsAmount),
                                    static_cast<float>(burnedObjects.size()));
    const bool isHeard = AudioService::Instance->IsSoundEffectsEnabled();
    // Muting sets the volume and leaves the source playing, so the crackle is back at once if
    // effects are switched on while something burns.
    audioSource->volume = isHeard ? Lerp(config.burningVolumeRange.x, config.burningVolumeRange.y, share) : 0;
}

void BurningCircleAttributeHandler::OnAdd()
{
    fortuneWheel->ShowRequest(false);
}

void BurningCircleAttributeHandler::OnRemove()
{
    // Otherwise this handler puts the burning out only on a pass of the wheel, so removal has to
    // do it here.
    DisableBurning();
    fortuneWheel->Hide(false);
}

void BurningCircleAttributeHandler::OnInteractionStart() const
{
    // The wheel counts a pass before it raises the event, so the first one arrives as 1. Passes 1
    // to 4 put the burning out, 5 may light it, and 6 puts it out again.
    if (fortuneWheel->InteractionNumber % circlesAmountPerEffect != 0)
        DisableBurning();
    else if (const UniqueAttributeData* data = TryActivateAttribute())
        EnableBurning(*data);
}

void BurningCircleAttributeHandler::EnableBurning(const UniqueAttributeData& data) const
{
    AudioService::Instance->PlaySfx(SfxTypeID::BurningCircleActivation);
    fortuneWheel->PlayBurningActivationVfx();

    // This is a copy, so Setup can write the damage of this activation without changing the shared
    // config. A total damage of 200 and a value of 0.5 give 100.
    BurningData burningData = Config<AbilitiesConfig>().burningCircle.burningData;
    burningData.Setup(locomotive->GetTotalDamage() * data.StatModificationData.Value);
    locomotive->FirstWeaponWagon().EnableBurning(burningData);
}

void BurningCircleAttributeHandler::DisableBurning() const
{
    locomotive->FirstWeaponWagon().DisableBurning();
}

void BurningCircleAttributeHandler::OnObjectBurn(IBurnable& target)
{
    // An object that is reported again while it is still in the set is not inserted twice, and so
    // gets no second subscription.
    if (burnedObjects.insert(&target))
        target.OnBurnFinished.Subscribe(*this, &BurningCircleAttributeHandler::OnObjectBurnFinish);
    if (!audioSource->IsPlaying())
        audioSource->Play();
}

void BurningCircleAttributeHandler::OnObjectBurnFinish(IBurnable& target)
{
    target.OnBurnFinished.Unsubscribe(*this);
    burnedObjects.erase(&target);
    if (burnedObjects.empty())
        audioSource->Stop();
}

} // namespace sawline
