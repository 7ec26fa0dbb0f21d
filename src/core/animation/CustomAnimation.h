#pragma once

#include "engine/scene/Transform.h"

#include <boost/describe.hpp>

#include <functional>

namespace sawline {

class CustomAnimation;

// What an animated transform returns to when a play ends.
enum class ResetTypeID { Default, ByCachedValueOnStart, ByAnimationLastValue };
BOOST_DESCRIBE_ENUM(ResetTypeID, Default, ByCachedValueOnStart, ByAnimationLastValue)

// How a preset's curve meets the value that the property had.
enum class UseType { AsParameterValue, AsAdditionToParameterValue, RelativelyToDefaultValue };
BOOST_DESCRIBE_ENUM(UseType, AsParameterValue, AsAdditionToParameterValue, RelativelyToDefaultValue)

template<class Value>
Value CombineWithDefault(UseType useType, Value defaultValue, Value animated)
{
    switch (useType) {
    case UseType::AsAdditionToParameterValue:
        return defaultValue + animated;
    case UseType::RelativelyToDefaultValue:
        return defaultValue * animated;
    case UseType::AsParameterValue:
        break;
    }
    return animated;
}

// The state of one play of a preset. The caller keeps and reuses it; a play ends silently with its cache.
struct CustomAnimationCache : Tracked {
    Ref<sawline::Transform> Transform;
    const CustomAnimation* Animation = nullptr;
    float Progress = 0; // above 1 once the last frame has been drawn
    float Delay = 0;    // seconds for which the first frame is held

    std::function<void()> OnFirstFrame; // runs once
    std::function<void()> OnComplete;   // runs at the end of every play that is not broken off
};

// The base of the animation presets: a designer's description of one change of one property. A preset holds no
// state, so any number of plays can share it. Each kind names the `Cache` that its plays need.
class CustomAnimation {
public:
    virtual ~CustomAnimation() = default;

    // Applies the first frame at once.
    virtual void OnStart(CustomAnimationCache& cache) const;
    // Applies the current frame and advances. True when the play is over, one call after the frame at progress 1.
    bool OnUpdate(CustomAnimationCache& cache, float deltaTime) const;
    virtual void OnFinalize(CustomAnimationCache& cache) const;
    // Another play has taken the transform.
    virtual void OnBreak() const {}

    float duration = 0; // seconds
    // May share a transform with other presets that say so too.
    bool IsSupportsParallelAnimations = false;
    bool HasToResetProgressOnStart = true;
    ResetTypeID ResetType = ResetTypeID::Default;

protected:
    // Applies the value at the cache's progress.
    virtual void HandleUpdate(CustomAnimationCache& cache) const = 0;
};
BOOST_DESCRIBE_STRUCT(CustomAnimation, (),
                      (duration, IsSupportsParallelAnimations, HasToResetProgressOnStart, ResetType))

} // namespace sawline
