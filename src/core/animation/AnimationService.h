#pragma once

#include "core/animation/CustomAnimation.h"
#include "engine/scene/Singleton.h"

namespace sawline {

// Plays animation presets on transforms, all from one routine that runs only while something is animating.
class AnimationService : public KeptSingleton<AnimationService> {
public:
    // Starts a play and applies its first frame. It breaks off the transform's other plays, unless all of them are
    // parallel presets. The preset has to outlive the play, as those in a configuration do.
    template<std::derived_from<CustomAnimation> Preset>
    void PlayAnimation(typename Preset::Cache& cache, Transform& transform, const Preset& animation)
    {
        Play(cache, transform, animation);
    }

    // The transform's running plays, oldest first.
    std::vector<CustomAnimationCache*> GetAnimationsWith(const Transform& transform) const;
    // Breaks off the transform's plays where they stand: no completion, no reset.
    void RemoveAnimationsWith(const Transform& transform);
    // Drops the transform's plays of one preset without telling it.
    void RemoveDuplicates(const Transform& transform, const CustomAnimation& animation);

private:
    void Play(CustomAnimationCache& cache, Transform& transform, const CustomAnimation& animation);
    void ResolveConflicts(const Transform& transform, const CustomAnimation& animation);
    void Drop(const CustomAnimationCache& cache);

    Routine SmartUpdate();
    void Advance(CustomAnimationCache& cache);

    // In start order. Callbacks start and drop plays during the walk, so a dropped one leaves a gap until its end.
    std::vector<Ref<CustomAnimationCache>> cachedAnimations;
    RoutineSlot smartUpdate;
};

} // namespace sawline
