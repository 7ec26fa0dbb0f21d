#pragma once

#include "engine/math/OrderedSet.h"
#include "progression/abilities/UniqueAttributeHandler.h"

namespace sawline {

class AudioSource;
class FortuneWheel;
class IBurnable;
class Locomotive;

// From every fifth pass of the fortune wheel to the next, whatever the first saw hits catches fire.
class BurningCircleAttributeHandler : public UniqueAttributeHandler {
public:
    Ref<Locomotive> locomotive;
    Ref<FortuneWheel> fortuneWheel;
    Ref<AudioSource> audioSource; // the crackle of all the fires

    UniqueImplementationType GetUniqueAbilityType() const override { return UniqueImplementationType::BurningCircle; }

private:
    static constexpr int circlesAmountPerEffect = 5;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAdd() override;
    void OnRemove() override;

    void OnInteractionStart() const;
    void EnableBurning(const UniqueAttributeData& data) const;
    void DisableBurning() const;

    void OnObjectBurn(IBurnable& target);
    void OnObjectBurnFinish(IBurnable& target);

    OrderedSet<const IBurnable*> burnedObjects;
};

} // namespace sawline
