/*
 * Moves one collectable between track nodes and piles. Setup fixes the end points and sets
 * Progress back to 0, Update places the piece for the current Progress and then advances it by
 * frame time over duration, and Complete puts it at its end. The two track moves leave the parent
 * alone and write world positions, so they expect a piece without one.
 */
#include "world/collectables/CollectableAnimations.h"

#include "core/grid/GridDirections.h"
#include "core/motion/VTween.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "world/collectables/CollectableResource.h"
#include "world/collectables/Pile.h"
#include "world/track/TrackNode.h"

namespace sawline {

void JumpToTrackNodeAnimation::Setup(const TrackNode& target)
{
    Progress = 0;
    jumpHeight = Random::Range(0.5f, 1.2f) * baseJumpHeight;
    animationLength = Random::Range(0.5f, 1.5f) * baseAnimationLength;
    startPosition =
        GridGeneric::GetWorldPositionCentered(target.coords + PerpendicularLeft(target.DirectionToNextNode()));
    // The height part is made positive, so that the piece comes to rest no lower than the centre
    // of the node.
    const Vec3 scatter = CollectableResource::RandomScatter();
    targetPosition = target.Center() + Vec3(scatter.x, std::abs(scatter.y), scatter.z);
}

void JumpToTrackNodeAnimation::Update(CollectableResource& collectable)
{
    collectable.LocalPosition = Lerp(startPosition, targetPosition, Progress);
    collectable.LocalPosition.y = targetPosition.y + jumpHeight * VTween::JumpSine(Progress);
    Progress += Time::Delta() / animationLength;
}

void JumpToTrackNodeAnimation::Complete(CollectableResource& collectable)
{
    collectable.LocalPosition = targetPosition;
    // A jump that was cut short has not landed, so it sets off no sparkle.
    if (Progress >= 1)
        collectable.OnLand();
}

void TeleportToTrackNodeAnimation::Setup(const CollectableResource& collectable, const TrackNode& target)
{
    Progress = 0;
    startScale = collectable.Scale;
    targetPosition = target.Center() + CollectableResource::RandomScatter();
}

void TeleportToTrackNodeAnimation::Update(CollectableResource& collectable)
{
    // Progress 0 gives the full scale, 0.25 half, 0.5 nothing and 0.75 half again, so the change
    // of place below happens while the piece is smallest.
    collectable.Scale = startScale * std::abs(1 - 2 * Progress);
    if (Progress >= 0.5f)
        collectable.LocalPosition = targetPosition;
    Progress += Time::Delta() / animationLength;
}

void TeleportToTrackNodeAnimation::Complete(CollectableResource& collectable)
{
    collectable.Scale = startScale;
    collectable.LocalPosition = targetPosition;
    collectable.OnTeleportFinish();
}

void JumpToPileAnimation::Setup(Pile& pile, int index, float startDelay)
{
    Progress = 0;
    targetPile = pile;
    targetPileIndex = index;
    delay = startDelay;
    isInitComplete = false;
}

void JumpToPileAnimation::Update(CollectableResource& collectable)
{
    if (delay > 0) {
        delay -= Time::Delta();
        return;
    }
    if (!isInitComplete)
        TakeOff(collectable);
    if (targetPile)
        collectable.LocalPosition = Lerp(startPosition, targetPile->GetItemWorldPosition(targetPileIndex), Progress) +
                                    Axis::up * (jumpHeight * VTween::JumpLinear(Progress));
    collectable.Scale = Vec3(Lerp(startScale, targetScale, VTween::OutCubic(Progress)));
    Progress += Time::Delta() / animationLength;
}

// A nugget that is large for its tier stays large in the pile.
void JumpToPileAnimation::TakeOff(CollectableResource& collectable)
{
    isInitComplete = true;
    // Done only after the delay, so that the piece follows its old parent until then. Once
    // detached, its LocalPosition is a world position, as the arc in Update needs.
    collectable.SetParent(nullptr, false, true);
    startPosition = collectable.LocalPosition;
    startScale = collectable.Scale.x;
    const Vec2 onTrack = collectable.Tier.MinMaxTrackScale;
    const Vec2 inPile = CollectableResource::ScaleRangeInPile;
    // With a track range of 0.2 to 0.4, a scale of 0.3 lies halfway and becomes 0.132 in the pile.
    targetScale = Lerp(inPile.x, inPile.y, InverseLerp(onTrack.x, onTrack.y, startScale));
}

void JumpToPileAnimation::Complete(CollectableResource& collectable)
{
    if (!targetPile)
        return;
    // Has to come first: it rewrites LocalPosition to keep the piece in place, and the slot's
    // position then replaces that.
    targetPile->AddToLayer(targetPileIndex, collectable);
    collectable.LocalPosition = targetPile->GetItemLocalPosition(targetPileIndex);
}

} // namespace sawline
