/*
 * Starts the moves of collectables and steps them all from one shared queue. Each start first
 * completes the running move, then sets up the new one and hands it to Play, which wakes the
 * routine if it sleeps. The routine ends by itself once the queue is empty.
 */
#include "world/collectables/CollectableResourcesAnimator.h"

#include "world/collectables/CollectableResource.h"

namespace sawline {

void CollectableResourcesAnimator::JumpToTrackNode(const std::shared_ptr<CollectableResource>& collectable,
                                                   const TrackNode& target)
{
    // Has to come before Setup: the old move may be of the same kind, and Setup would overwrite
    // the target that Complete still has to snap to.
    CompleteActiveAnimation(*collectable);
    collectable->jumpToTrackNodeAnimation.Setup(target);
    // Its first step may be a frame away, and until then it must not show at the world's origin.
    collectable->LocalPosition = collectable->jumpToTrackNodeAnimation.StartPosition();
    Play(collectable, collectable->jumpToTrackNodeAnimation);
}

void CollectableResourcesAnimator::TeleportToTrackNode(const std::shared_ptr<CollectableResource>& collectable,
                                                       const TrackNode& target)
{
    // Setup records the current scale, so a teleport that is half done must first give the piece
    // its full size back.
    CompleteActiveAnimation(*collectable);
    collectable->teleportToTrackNodeAnimation.Setup(*collectable, target);
    Play(collectable, collectable->teleportToTrackNodeAnimation);
}

void CollectableResourcesAnimator::JumpToPile(const std::shared_ptr<CollectableResource>& collectable, Pile& pile,
                                              int index, float delay)
{
    CompleteActiveAnimation(*collectable);
    collectable->jumpToPileAnimation.Setup(pile, index, delay);
    Play(collectable, collectable->jumpToPileAnimation);
}

void CollectableResourcesAnimator::CompleteActiveAnimation(CollectableResource& collectable)
{
    if (collectable.activeAnimation)
        collectable.activeAnimation->Complete(collectable);
}

// A collectable is in the queue, once, for exactly as long as it has an active animation.
void CollectableResourcesAnimator::Play(const std::shared_ptr<CollectableResource>& collectable,
                                        ICollectableAnimation& animation)
{
    // A piece that was already moving keeps its place in the queue, and the routine finds the new
    // animation there on its next turn.
    if (!std::exchange(collectable->activeAnimation, &animation))
        collectablesToUpdate.Enqueue(collectable);
    if (!smartUpdate.IsRunning())
        smartUpdate.RestartTask(*this, SmartUpdate());
}

Routine CollectableResourcesAnimator::SmartUpdate()
{
    while (!collectablesToUpdate.IsEmpty()) {
        // The count is taken once per frame, so pieces that go back into the queue wait for the
        // next frame. The queue shares ownership, which keeps a piece alive until its move is
        // over.
        for (size_t left = collectablesToUpdate.Count(); left > 0; --left) {
            std::shared_ptr<CollectableResource> collectable = collectablesToUpdate.Dequeue();
            ICollectableAnimation& animation = *collectable->activeAnimation;
            animation.Update(*collectable);
            if (animation.Progress > 1) {
                // Cleared before Complete, so that IsAnimating is already false there and a move
                // begun from within would be queued afresh.
                collectable->activeAnimation = nullptr;
                animation.Complete(*collectable);
            } else {
                collectablesToUpdate.Enqueue(std::move(collectable));
            }
        }
        co_await NextFrame();
    }
}

} // namespace sawline
