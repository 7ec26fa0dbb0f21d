/*
 * Plays a controller's states on the nodes under an object. OnCreate gathers one channel for each
 * animated property of a node, over all states; each late frame then takes at most one transition,
 * advances the progress, poses the channels and raises the events that were passed. Progress
 * counts plays, so 1.25 is a quarter into the second. What a channel last showed links the frames:
 * fades start from it, and positions move by the difference to it.
 */
#include "engine/effects/Animator.h"

#include "engine/assets/Assets.h"

#include <fmt/core.h>

namespace sawline {

namespace {

Vec3 Neutral(AnimatedProperty property)
{
    // Scale is a factor on the rest pose, the others are offsets from it.
    return Vec3(property == AnimatedProperty::Scale ? 1 : 0);
}

} // namespace

Animator::Animator(std::string_view controllerName)
    : Animator(Assets::Shared<AnimatorController>(fmt::format("animations/{}.json", controllerName)))
{
}

// The controller is kept by reference and the state points into it, so it must outlive the
// animator and have at least one state.
Animator::Animator(const AnimatorController& controller) : controller(controller), state(&controller.states.front()) {}

void Animator::SetBool(std::string_view parameter, bool value)
{
    if (value)
        flags.insert(std::string(parameter));
    else
        flags.erase(std::string(parameter));
}

void Animator::SetFloat(std::string_view parameter, float value)
{
    floats[std::string(parameter)] = value;
}

void Animator::Play(std::string_view stateName, float fade)
{
    const AnimatorState* next = controller.Find(stateName);
    if (!next)
        throw std::logic_error(fmt::format("The animator has no state \"{}\"", stateName));
    Enter(*next, fade);
}

void Animator::OnCreate()
{
    for (const AnimatorState& each : controller.states) {
        for (const AnimationTrack& track : each.tracks) {
            const auto isSame = [&](const Channel& channel) {
                return channel.nodeName == track.node && channel.property == track.property;
            };
            // States that animate the same property share its channel, which lets one fade into
            // the other.
            if (std::ranges::any_of(channels, isSame))
                continue;
            Transform& node = (track.node.empty() ? Object() : Object().GetDescendant(track.node)).GetTransform();
            const Vec3 neutral = Neutral(track.property);
            channels.push_back(
                {node, track.node, track.property, node.LocalRotation(), node.LocalScale(), neutral, neutral});
        }
    }
}

void Animator::OnDisable()
{
    if (keepsStateWhenDeactivated || Object().IsActiveInHierarchy())
        return;
    flags.clear();
    floats.clear();
    // The shown values stay, so the next Pose still moves positions by the right difference.
    Enter(controller.states.front(), 0);
}

void Animator::OnLateFrame()
{
    TakeDueTransition();

    const float* speed = floats.Find(state->speedParameter);
    const float from = progress;
    // A speed that was never set counts as 1 and a negative one as 0, so this never runs
    // backwards. The time in the state ignores speed, and fades with it.
    progress += Time::Delta() * std::max(speed ? *speed : 1, 0.0f) / state->duration;
    timeInState += Time::Delta();
    Pose();
    RaiseEvents(from, progress);
}

void Animator::TakeDueTransition()
{
    // Transitions from any state go first, and within a list the earlier one wins.
    for (const auto* transitions : {&controller.fromAnyState, &state->transitions}) {
        for (const AnimatorTransition& transition : *transitions) {
            if (IsDue(transition)) {
                flags.erase(transition.trigger);
                Play(transition.to, transition.fade);
                // The state has changed, so its old transitions must not be looked at further.
                // Other triggers stay set for later frames.
                return;
            }
        }
    }
}

bool Animator::IsDue(const AnimatorTransition& transition) const
{
    // A trigger or `when` that is left empty holds by itself.
    const auto holds = [this](const std::string& flag) { return flag.empty() || flags.contains(flag); };
    return holds(transition.trigger) && holds(transition.when) && !flags.contains(transition.unless) &&
           (!transition.atEnd || progress >= 1);
}

void Animator::Enter(const AnimatorState& next, float fade)
{
    state = &next;
    progress = 0;
    timeInState = 0;
    fadeDuration = fade;
    // Starting from what is shown avoids a jump, even when the last fade was not over.
    for (Channel& channel : channels)
        channel.fadesFrom = channel.shown;
}

void Animator::RaiseEvents(float from, float to)
{
    // A listener may call Play, so the loop keeps to the state it began with.
    const AnimatorState& playing = *state;
    for (const AnimationEvent& event : playing.events) {
        // Finds the event's first time at or after `from`. Looping from 0.9 to 1.3, an event at
        // 0.25 is due at 1.25. The end is left out, so that the next frame does not raise it
        // twice.
        const float due = playing.isLooping ? event.time + std::ceil(from - event.time) : event.time;
        if (due >= from && due < to)
            OnClipEvent.Raise(event.name);
    }
}

void Animator::Pose()
{
    // Without a fade the new state shows at once, and nothing is divided by 0.
    const float blend = fadeDuration > 0 ? timeInState / fadeDuration : 1;
    for (Channel& channel : channels) {
        const Vec3 value = Lerp(channel.fadesFrom, Sample(channel), blend);
        Transform& node = *channel.node;
        switch (channel.property) {
        case AnimatedProperty::Position:
            // By the difference, so that the node may be placed anew while it plays.
            node.SetLocalPosition(node.LocalPosition() + (value - channel.shown));
            break;
        case AnimatedProperty::Rotation:
            // Rotation and scale are set outright from the rest pose, so changes made to them
            // elsewhere are overwritten.
            node.SetLocalRotation(channel.restRotation * FromEuler(value));
            break;
        case AnimatedProperty::Scale:
            node.SetLocalScale(channel.restScale * value);
            break;
        }
        // Only now, as the position step needs the previous value.
        channel.shown = value;
    }
}

Vec3 Animator::Sample(const Channel& channel) const
{
    const float time = state->isLooping ? Repeat(progress, 1) : progress;
    // A channel or axis without a curve in this state stays neutral, and so fades back to rest.
    Vec3 value = Neutral(channel.property);
    for (const AnimationTrack& track : state->tracks) {
        if (track.property != channel.property || track.node != channel.nodeName)
            continue;
        const std::array curves{&track.x, &track.y, &track.z};
        for (int axis = 0; axis < 3; ++axis)
            if (const std::optional<Curve>& curve = *curves[axis] ? *curves[axis] : track.all)
                value[axis] = curve->Evaluate(time);
    }
    return value;
}

} // namespace sawline
