#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace sawline {

class CollectableResource;
class Pile;
class TrackNode;

// One way for a collectable to move. Each collectable owns one of each kind and uses it again and again.
class ICollectableAnimation {
public:
    // One frame's step.
    virtual void Update(CollectableResource& collectable) = 0;
    // Snaps to the end, also when cut short.
    virtual void Complete(CollectableResource& collectable) = 0;

    float Progress = 0; // above 1 when done

protected:
    ~ICollectableAnimation() = default;
};

// A hop from the cell on the left of a node onto the node.
class JumpToTrackNodeAnimation final : public ICollectableAnimation {
public:
    void Setup(const TrackNode& target);
    Vec3 StartPosition() const { return startPosition; }
    void Update(CollectableResource& collectable) override;
    void Complete(CollectableResource& collectable) override;

private:
    static constexpr float baseJumpHeight = 0.5f;
    static constexpr float baseAnimationLength = 0.3f;

    Vec3 startPosition{0};
    Vec3 targetPosition{0};
    float jumpHeight = 0;
    float animationLength = 0;
};

// Shrinks to nothing and grows again on another node.
class TeleportToTrackNodeAnimation final : public ICollectableAnimation {
public:
    void Setup(const CollectableResource& collectable, const TrackNode& target);
    void Update(CollectableResource& collectable) override;
    void Complete(CollectableResource& collectable) override;

private:
    static constexpr float animationLength = 0.5f;

    Vec3 startScale{1};
    Vec3 targetPosition{0};
};

// A high arc into a slot of a pile, which may be moving.
class JumpToPileAnimation final : public ICollectableAnimation {
public:
    void Setup(Pile& pile, int index, float startDelay);
    void Update(CollectableResource& collectable) override;
    void Complete(CollectableResource& collectable) override;

private:
    static constexpr float jumpHeight = 1.75f;
    static constexpr float animationLength = 0.5f;

    void TakeOff(CollectableResource& collectable);

    Ref<Pile> targetPile;
    int targetPileIndex = 0;
    float delay = 0;
    bool isInitComplete = false;
    Vec3 startPosition{0};
    float startScale = 0;
    float targetScale = 0;
};

} // namespace sawline
