/*
 * Keeps the running plays in one list and advances them once a frame from a single coroutine. Play
 * settles conflicts, fills the cache, draws the first frame and appends the play; Advance later
 * ends it. Dropping only empties an entry, and the coroutine erases the gaps between walks.
 */
#include "core/animation/AnimationService.h"

namespace sawline {

std::vector<CustomAnimationCache*> AnimationService::GetAnimationsWith(const Transform& transform) const
{
    std::vector<CustomAnimationCache*> found;
    for (const Ref<CustomAnimationCache>& cache : cachedAnimations)
        if (cache && cache->Transform.Get() == &transform)
            found.push_back(cache.Get());
    return found;
}

void AnimationService::RemoveAnimationsWith(const Transform& transform)
{
    // Walks a copy of the matches, so what OnBreak does to the list can't disturb this loop.
    for (const CustomAnimationCache* cache : GetAnimationsWith(transform)) {
        cache->Animation->OnBreak();
        Drop(*cache);
    }
}

void AnimationService::RemoveDuplicates(const Transform& transform, const CustomAnimation& animation)
{
    for (const CustomAnimationCache* cache : GetAnimationsWith(transform))
        if (cache->Animation == &animation)
            Drop(*cache);
}

// The transform is cleared of conflicting plays first, then the cache is taken out of any other
// play, so it never stands in the list twice.
void AnimationService::Play(CustomAnimationCache& cache, Transform& transform, const CustomAnimation& animation)
{
    ResolveConflicts(transform, animation);
    Drop(cache); // it may still be playing elsewhere

    cache.Transform = transform;
    cache.Animation = &animation;
    cache.Progress = 0;
    animation.OnStart(cache);

    cachedAnimations.emplace_back(cache);
    if (!smartUpdate.IsRunning())
        smartUpdate.Restart(*this, SmartUpdate());
}

void AnimationService::ResolveConflicts(const Transform& transform, const CustomAnimation& animation)
{
    const auto isParallel = [](const CustomAnimationCache* cache) {
        return cache->Animation->IsSupportsParallelAnimations;
    };
    // With no plays on the transform all_of is true, and nothing is removed either way. One
    // non-parallel play among several makes all of them break off.
    if (animation.IsSupportsParallelAnimations && std::ranges::all_of(GetAnimationsWith(transform), isParallel))
        RemoveDuplicates(transform, animation);
    else
        RemoveAnimationsWith(transform);
}

void AnimationService::Drop(const CustomAnimationCache& cache)
{
    for (Ref<CustomAnimationCache>& entry : cachedAnimations)
        if (entry.Get() == &cache)
            entry = nullptr;
}

Routine AnimationService::SmartUpdate()
{
    while (!cachedAnimations.empty()) {
        // Goes by index and rereads the size, because a callback may append and move the vector's
        // storage. A play added during the walk is reached in the same pass.
        for (size_t i = 0; i < cachedAnimations.size(); ++i)
            if (CustomAnimationCache* cache = cachedAnimations[i].Get())
                Guarded("SmartUpdate", [&] { Advance(*cache); });
        std::erase(cachedAnimations, nullptr);
        co_await NextFrame();
    }
}

void AnimationService::Advance(CustomAnimationCache& cache)
{
    if (!cache.Transform) {
        Drop(cache);
    } else if (cache.Delay > 0) {
        // A delay of 0.25 s at 0.1 s a frame takes three updates to fall to -0.05, and the play
        // moves on in the fourth. The overshoot is not added to its progress.
        cache.Delay -= Time::Delta();
    } else if (cache.Animation->OnUpdate(cache, Time::Delta())) {
        // Dropped before finalizing, so that a completion callback can start the same cache again
        // without the new play being removed.
        Drop(cache);
        cache.Animation->OnFinalize(cache);
    }
}

} // namespace sawline
