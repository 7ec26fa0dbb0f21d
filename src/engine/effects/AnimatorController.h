#pragma once

#include "engine/assets/Describe.h"
#include "engine/math/Curve.h"

#include <optional>

namespace sawline {

enum class AnimatedProperty { Position, Rotation, Scale };
BOOST_DESCRIBE_ENUM(AnimatedProperty, Position, Rotation, Scale)

// Moves one property of one node away from its rest pose: an offset, Euler angles in degrees, or a factor.
// The curves run over 0..1 of the state's duration; `all` serves the axes that have none of their own.
struct AnimationTrack {
    std::string node; // a descendant of the animator's object; empty for that object itself
    AnimatedProperty property = AnimatedProperty::Position;
    std::optional<Curve> all, x, y, z;
};
BOOST_DESCRIBE_STRUCT(AnimationTrack, (), (node, property, all, x, y, z))

struct AnimationEvent {
    float time = 0; // 0..1 of the state's duration
    std::string name;
};
BOOST_DESCRIBE_STRUCT(AnimationEvent, (), (time, name))

// Is taken when everything that it names holds. A trigger is used up by the transition that it causes.
struct AnimatorTransition {
    std::string to;
    std::string trigger;
    std::string when;   // a boolean parameter that is set
    std::string unless; // one that is not
    bool atEnd = false; // the state has played through once
    float fade = 0.15f; // seconds
};
BOOST_DESCRIBE_STRUCT(AnimatorTransition, (), (to, trigger, when, unless, atEnd, fade))

struct AnimatorState {
    std::string name;
    float duration = 1;
    bool isLooping = false;
    std::string speedParameter; // a float parameter that scales its speed, 1 until it is set
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;

    void Validate() const { Require(duration > 0, "duration", "must be above 0"); }
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (), (name, duration, isLooping, speedParameter, tracks, events, transitions))

// A file under data/animations. The animator starts in the first state.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> fromAnyState;

    const AnimatorState* Find(std::string_view stateName) const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(AnimatorController, (), (states, fromAnyState))

} // namespace sawline
