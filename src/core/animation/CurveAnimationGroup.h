#pragma once

#include "core/animation/AnimationService.h"
#include "core/animation/CurveAnimation.h"

#include <deque>
#include <span>

namespace sawline {

// Plays several parallel presets on one transform, all starting together.
class CurveAnimationGroup {
public:
    void Play(Transform& transform, std::span<const CurveAnimation> presets)
    {
        caches.resize(presets.size());
        for (size_t i = 0; i < presets.size(); ++i)
            AnimationService::Instance->PlayAnimation(caches[i], transform, presets[i]);
    }

private:
    std::deque<CurveAnimation::Cache> caches;
};

} // namespace sawline
