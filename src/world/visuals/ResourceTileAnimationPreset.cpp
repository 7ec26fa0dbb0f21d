/*
 * Turns animation presets into lengths and vectors, and checks that they are consistent. The
 * library finds a preset by type, the preset finds a module by subject, and the module evaluates
 * its curves at a given progress. Both lookups take the first match, and the Validate methods make
 * sure that there is no second one.
 */
#include "world/visuals/ResourceTileAnimationPreset.h"

#include "core/helpers/RandomPicks.h"
#include "engine/math/Format.h"
#include "engine/scene/Time.h"

namespace sawline {

Vec3 AnimationTransformModule::GetModificationVector(float progress) const
{
    switch (curveMode) {
    case CurveMode::Unified:
        return Vec3(unifiedCurve.Evaluate(progress));
    case CurveMode::PlanarAndVertical: {
        const float planar = planarCurve.Evaluate(progress);
        // One curve drives x and z alike: 1.2 planar and 0.8 vertical give (1.2, 0.8, 1.2).
        return {planar, yCurve.Evaluate(progress), planar};
    }
    case CurveMode::SplitAxes:
        return {xCurve.Evaluate(progress), yCurve.Evaluate(progress), zCurve.Evaluate(progress)};
    }
    // Each case returns, so only a value that none of them names gets here.
    throw std::logic_error("Unknown Curve Mode!");
}

float AnimationTransformModule::GetMultiplier() const
{
    // Each call draws again, so a caller that needs one multiplier for a whole animation must keep
    // the result. Without randomness it is a neutral 1.
    return hasRandom ? GetRandomValue(multiplierRange) : 1;
}

bool AnimationTransformModule::IsCurveModeForced() const
{
    return ModificationType == TransformModificationType::Tilt || Direction != TransformAnimationDirection::Default;
}

std::vector<TransformModificationType> AnimationTransformModule::GetModificationTypesRelevantToAnimationSubject() const
{
    using enum TransformModificationType;
    switch (AnimationSubject) {
    case TransformAnimationSubject::Position:
        return {Add};
    case TransformAnimationSubject::Rotation:
        return {Add, Tilt};
    case TransformAnimationSubject::Scale:
        return {Add, Multiply};
    }
    throw std::logic_error("Unknown TransformAnimationSubject");
}

void AnimationTransformModule::Validate() const
{
    // This reads as "if forced, then Unified"; a module that is not forced passes with any mode.
    Require(!IsCurveModeForced() || curveMode == CurveMode::Unified, "curveMode",
            "a tilt or a direction takes the Unified curve");
    Require(CanShowDirection() || Direction == TransformAnimationDirection::Default, "Direction", "a scale has none");
    // No list names a type twice, so a count of 1 means that it is allowed. Multiply on a rotation
    // counts 0 and fails.
    Require(std::ranges::count(GetModificationTypesRelevantToAnimationSubject(), ModificationType) == 1,
            "ModificationType", "it does not suit the subject");
}

float ResourceTileAnimationPreset::GetAnimationLength() const
{
    if (!isAnimationLengthAdaptableToFPS)
        return animationLength;
    // The length follows the current frame rate: x at 20 frames a second, y at 60, and halfway
    // between them at 40.
    return Lerp(adaptiveAnimationLengthRange.x, adaptiveAnimationLengthRange.y, InverseLerp(20, 60, 1 / Time::Delta()));
}

const AnimationTransformModule* ResourceTileAnimationPreset::GetTransformModule(TransformAnimationSubject subject) const
{
    const auto found = std::ranges::find(TransformModules, subject, &AnimationTransformModule::AnimationSubject);
    // Null means that the preset does not animate this subject. Otherwise the pointer leads into
    // TransformModules and lasts only as long as that element does.
    return found == TransformModules.end() ? nullptr : &*found;
}

void ResourceTileAnimationPreset::Validate() const
{
    Require(animationLength > 0, "animationLength", "must be above 0");
    // The lookup returns the first module with a subject, so a later one with the same subject
    // gets another address than its own and fails.
    for (const AnimationTransformModule& each : TransformModules)
        Require(GetTransformModule(each.AnimationSubject) == &each, "TransformModules", "two have the same subject");
}

const ResourceTileAnimationPreset& ResourceTileAnimationsLibrary::Get(TileAnimationType type) const
{
    const auto found = std::ranges::find(AnimationPresets, type, &ResourceTileAnimationPreset::AnimationType);
    // The check comes before the dereference, since the end iterator points at nothing.
    Require(found != AnimationPresets.end(), "AnimationPresets", "a type has no preset");
    return *found;
}

void ResourceTileAnimationsLibrary::Validate() const
{
    // Boost.Describe lists the enumerators at compile time, so a newly described type without a
    // preset fails here. Both none and two are refused.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<TileAnimationType>>([this](auto type) {
        Require(std::ranges::count(AnimationPresets, type.value, &ResourceTileAnimationPreset::AnimationType) == 1,
                "AnimationPresets", "there must be exactly one for " + ToText(type.value));
    });
}

} // namespace sawline
