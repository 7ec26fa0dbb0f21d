#pragma once

#include "engine/scene/Singleton.h"
#include "world/visuals/ResourceTileAnimationPreset.h"

#include <array>

namespace sawline {

class IResourceTileVisual;

// Plays the reactions of all struck tiles, from one routine that runs only while some tile is moving.
class ResourceTileVisualAnimator : public SceneSingleton<ResourceTileVisualAnimator> {
public:
    // Ends the tile's running reaction and starts this one from the rest pose. While an uninterruptible one runs, the
    // request is dropped with its callback.
    void Animate(std::shared_ptr<IResourceTileVisual> visual, TileAnimationType animationType, Vec3 impulseOrigin,
                 std::function<void()> onComplete = {});

    // Ends the tile's reaction as if it had played through.
    void StopAnimation(const IResourceTileVisual& visual);

private:
    struct AnimationInitialData {
        Vec3 DefaultValue;
        Vec3 Direction{1};
        float Multiplier = 1;
    };

    // One running reaction. One without a visual has ended, and is swept away after the pass.
    struct AnimationCache {
        std::shared_ptr<IResourceTileVisual> visual;
        const ResourceTileAnimationPreset* preset;
        float length;
        std::array<AnimationInitialData, 3> initialData; // by subject
        std::optional<float> previousProgress;           // of the same preset, if this run cut it short
        std::function<void()> onComplete;
        float progress = 0;
    };

    static std::array<AnimationInitialData, 3> Capture(const Transform& tile, const ResourceTileAnimationPreset& preset,
                                                       Vec3 impulseOrigin);
    static void Show(const AnimationCache& run);
    static void Finalize(AnimationCache& entry);

    AnimationCache* Find(const IResourceTileVisual& visual);
    Routine SmartUpdate();

    std::vector<AnimationCache> updateQueue;
    RoutineSlot smartUpdate;
};

} // namespace sawline
