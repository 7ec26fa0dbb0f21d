/*
 * Describes tile reactions as data: a library of presets found by animation type, each with a
 * length, an optional glow and a list of modules that drive transform properties. When a reaction
 * starts, the animator reads the length, directions and multipliers once, then samples the curves
 * each frame over a progress that starts at 0. The Boost.Describe lists expose members by name, so
 * a new member or enumerator has to be added there as well.
 */
#pragma once

#include "engine/assets/Describe.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "world/tiles/TileAnimationType.h"

namespace sawline {

// The order counts: the animator uses these values as indexes into its captured rest values, 0 for
// position, 1 for rotation and 2 for scale.
enum class TransformAnimationSubject { Position, Rotation, Scale };
BOOST_DESCRIBE_ENUM(TransformAnimationSubject, Position, Rotation, Scale)

enum class TransformModificationType { Add, Multiply, Tilt };
BOOST_DESCRIBE_ENUM(TransformModificationType, Add, Multiply, Tilt)

enum class CurveMode { Unified, PlanarAndVertical, SplitAxes };
BOOST_DESCRIBE_ENUM(CurveMode, Unified, PlanarAndVertical, SplitAxes)

enum class TransformAnimationDirection { Default, FromImpulse, LocalX, LocalY, LocalZ };
BOOST_DESCRIBE_ENUM(TransformAnimationDirection, Default, FromImpulse, LocalX, LocalY, LocalZ)

enum class GlowAnimationType { DefaultToTarget, SampleGradient };
BOOST_DESCRIBE_ENUM(GlowAnimationType, DefaultToTarget, SampleGradient)

// How a reaction changes one property of a tile's transform.
struct AnimationTransformModule {
    TransformAnimationSubject AnimationSubject = TransformAnimationSubject::Position;
    // Add and Multiply work on the subject's rest value. Tilt reads that value as Euler angles and
    // sets the rotation, so it belongs with the Rotation subject.
    TransformModificationType ModificationType = TransformModificationType::Add;
    TransformAnimationDirection Direction = TransformAnimationDirection::Default;

    CurveMode curveMode = CurveMode::Unified;
    Curve unifiedCurve;
    Curve planarCurve; // x and z
    Curve xCurve;
    Curve yCurve;
    Curve zCurve;

    // When false, the last pose shown stays and is what the next reaction captures as its rest
    // pose.
    bool IsResetable = true;
    bool IsBlendable = false;
    float BlendLength = 0; // in progress
    bool hasRandom = false;
    Vec2 multiplierRange{1};

    Vec3 GetModificationVector(float progress) const;
    float GetMultiplier() const;

    // What a designer may combine.
    bool IsCurveModeForced() const;
    bool CanShowDirection() const { return AnimationSubject != TransformAnimationSubject::Scale; }
    std::vector<TransformModificationType> GetModificationTypesRelevantToAnimationSubject() const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(AnimationTransformModule, (),
                      (AnimationSubject, ModificationType, Direction, curveMode, unifiedCurve, planarCurve, xCurve,
                       yCurve, zCurve, IsResetable, IsBlendable, BlendLength, hasRandom, multiplierRange))

// One way in which a tile reacts to a blow.
struct ResourceTileAnimationPreset {
    TileAnimationType AnimationType = TileAnimationType::SquashPlusBlink;
    float animationLength = 0.3f;
    bool isAnimationLengthAdaptableToFPS = false;
    Vec2 adaptiveAnimationLengthRange{0.3f}; // at 20 frames a second and at 60
    // Tested on the running reaction, not on the one requested; StopAnimation ends the run
    // regardless.
    bool IsUnInterrupted = false;
    // Each module starts from the rest value, so of two with the same subject the later one
    // overwrites the earlier.
    std::vector<AnimationTransformModule> TransformModules;

    bool AnimatingGlow = false;
    sawline::GlowAnimationType GlowAnimationType = GlowAnimationType::DefaultToTarget;
    Gradient GlowGradient;
    Color GlowColor;
    Curve GlowCurve;

    float GetAnimationLength() const;
    const AnimationTransformModule* GetTransformModule(TransformAnimationSubject subject) const; // or null
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(ResourceTileAnimationPreset, (),
                      (AnimationType, animationLength, isAnimationLengthAdaptableToFPS, adaptiveAnimationLengthRange,
                       IsUnInterrupted, TransformModules, AnimatingGlow, GlowAnimationType, GlowGradient, GlowColor,
                       GlowCurve))

struct ResourceTileAnimationsLibrary {
    static constexpr auto file = "config/world/ResourceTileAnimationsLibrary.json";

    std::vector<ResourceTileAnimationPreset> AnimationPresets;

    // The animator keeps a pointer to the returned preset for a whole run, so the presets must
    // stay in place meanwhile.
    const ResourceTileAnimationPreset& Get(TileAnimationType type) const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(ResourceTileAnimationsLibrary, (), (AnimationPresets))

} // namespace sawline
