/*
 * Eats the station's pile from the bottom, bite by bite, until nothing is left. Shred sets the
 * size of a bite and keeps in sunk how far the container has gone down; Bite animates one step
 * from there, and then the bottom layers are destroyed and the rest are assigned to new layers.
 * The container returns to 0 only when the pile is empty.
 */
#include "world/station/Shredder.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "world/collectables/CollectableResource.h"

namespace sawline {

namespace {

constexpr int pileWidth = 5;
constexpr int pileDepth = 5;
// Also the height of a layer, by which the pile sinks.
constexpr float cellSize = 0.12f;

constexpr float shareOfBite = 0.25f;
constexpr float shreddingAnimCycleLength = 0.6f;
constexpr float pauseBetweenBites = 0.1f;
constexpr float grinderShake = 0.07f;
constexpr float buildingStretch = 0.2f;

// How high the layers hop grows with the number of collectables.
constexpr float shreddingForceMin = 0.1f;
constexpr float shreddingForceMax = 1;
constexpr float forceMaxRequirement = 400;

} // namespace

void Shredder::OnCreate()
{
    pile.emplace(pileWidth, pileDepth, cellSize, *container, true);
}

bool Shredder::IsInSight() const
{
    const Camera* camera = Camera::Main();
    return camera && Frustum(camera->ViewProjection()).Touches(meshRenderer->WorldBounds());
}

Routine Shredder::Shred()
{
    // Rounded up, so that even a single layer makes a bite: 10 layers go as 3, 3, 3 and 1.
    const int targetLayers = CeilToInt(static_cast<float>(pile->FilledLayersCount()) * shareOfBite);
    float sunk = 0;
    while (pile->Count() > 0) {
        // Asked anew before each bite: out of sight, or without a camera, all that is left goes at
        // once.
        const int layers = IsInSight() ? std::min(pile->FilledLayersCount(), targetLayers) : pile->FilledLayersCount();
        co_await Bite(layers, sunk);
        sunk += static_cast<float>(layers) * cellSize;
        DestroyPileBottomLayers(layers);
        LowerPileElements();
        co_await Seconds(pauseBetweenBites);
    }
    pile->SetContainerOffset(Vec3(0));
}

Routine Shredder::Bite(int layers, float sunk)
{
    destructionParticles->Clear();
    destructionParticles->Play();

    const int filledLayers = pile->FilledLayersCount();
    const float force =
        Lerp(shreddingForceMin, shreddingForceMax, static_cast<float>(pile->Count()) / forceMaxRequirement);
    const Vec3 grinderPosition = grinder->LocalPosition();
    const Vec3 shake{Random::Range(-grinderShake, grinderShake), 0, Random::Range(-grinderShake, grinderShake)};

    for (float progress : Steps(shreddingAnimCycleLength)) {
        // At a progress of 1 this is the depth that Shred then keeps in sunk, so the next bite
        // goes on from there.
        pile->SetContainerOffset(Axis::down * (sunk + static_cast<float>(layers) * cellSize * progress));
        for (int layer = 0; layer < filledLayers; ++layer) {
            // With four layers the rates are 4, 2, 1.33 and 1, so the lower ones run through their
            // hop sooner.
            const float rate = static_cast<float>(filledLayers) / static_cast<float>(layer + 1);
            pile->SetLayerOffset(layer, Axis::up * (force * Clamp01(VTween::JumpSine(rate * progress))));
        }
        building->SetLocalScale({1, 1 + buildingStretch * VTween::JumpSine(progress * 1.5f), 1});
        grinder->SetLocalPosition(grinderPosition + shake * VTween::JumpSineConfigurable(progress, 10));
        co_await NextFrame();
    }
    // The next bite reads this position as the place of rest, so no shake may remain in it.
    grinder->SetLocalPosition(grinderPosition);
}

void Shredder::DestroyPileBottomLayers(int layers)
{
    // The top layer may be part full: 30 collectables in 2 layers ask for 50 and take 30.
    for (int left = std::min(pile->Count(), layers * pileWidth * pileDepth); left > 0; --left)
        pile->Pull()->Destroy();
}

// Each stays where it is, but from now on hops with the layer that its place in the order belongs to.
void Shredder::LowerPileElements()
{
    for (int index = 0; index < pile->Count(); ++index)
        pile->AddToLayer(index, *pile->Peek(index));
}

} // namespace sawline
