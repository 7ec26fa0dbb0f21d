#pragma once

#include "core/collections/RingQueue.h"
#include "engine/scene/Singleton.h"

namespace sawline {

class CollectableResource;
class ICollectableAnimation;
class Pile;
class TrackNode;

// Moves all collectables, with one routine that runs only while some are moving.
// A new move first snaps the collectable to the end of the one that it is making.
class CollectableResourcesAnimator : public SceneSingleton<CollectableResourcesAnimator> {
public:
    void JumpToTrackNode(const std::shared_ptr<CollectableResource>& collectable, const TrackNode& target);
    void TeleportToTrackNode(const std::shared_ptr<CollectableResource>& collectable, const TrackNode& target);
    void JumpToPile(const std::shared_ptr<CollectableResource>& collectable, Pile& pile, int index, float delay);

private:
    static void CompleteActiveAnimation(CollectableResource& collectable);
    void Play(const std::shared_ptr<CollectableResource>& collectable, ICollectableAnimation& animation);
    Routine SmartUpdate();

    RingQueue<std::shared_ptr<CollectableResource>> collectablesToUpdate{2048};
    RoutineSlot smartUpdate;
};

} // namespace sawline
