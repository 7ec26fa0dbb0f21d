#pragma once

#include "engine/effects/AnimatorController.h"
#include "engine/math/OrderedMap.h"
#include "engine/math/OrderedSet.h"
#include "engine/scene/Component.h"

namespace sawline {

// Poses the named nodes under its object by the states of data/animations/<name>.json. The pose that they have when it
// is created is their rest pose. Disabling the component holds the pose; deactivating the object starts it over.
class Animator : public Component {
public:
    explicit Animator(std::string_view controllerName);
    explicit Animator(const AnimatorController& controller);

    bool keepsStateWhenDeactivated = false;

    // The name of an event that the playing state has reached.
    Event<std::string_view> OnClipEvent;

    void SetBool(std::string_view parameter, bool value);
    void SetFloat(std::string_view parameter, float value);
    void SetTrigger(std::string_view trigger) { SetBool(trigger, true); }
    void ResetTrigger(std::string_view trigger) { SetBool(trigger, false); }

    // Starts a state from its beginning, whatever the transitions say.
    void Play(std::string_view stateName, float fade = 0);
    // Jumps to a point of the playing state, 0..1, without its events.
    void SetProgress(float value) { progress = value; }
    const std::string& StateName() const { return state->name; }

private:
    // One animated property of one node.
    struct Channel {
        Ref<Transform> node;
        std::string_view nodeName;
        AnimatedProperty property;
        Quat restRotation;
        Vec3 restScale;
        Vec3 shown;
        Vec3 fadesFrom;
    };

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void TakeDueTransition();
    bool IsDue(const AnimatorTransition& transition) const;
    void Enter(const AnimatorState& next, float fade);
    void RaiseEvents(float from, float to);
    void Pose();
    Vec3 Sample(const Channel& channel) const;

    const AnimatorController& controller;
    const AnimatorState* state;
    std::vector<Channel> channels;
    OrderedSet<std::string> flags; // the booleans and triggers that are set
    OrderedMap<std::string, float> floats;
    float progress = 0; // in plays of the state
    float fadeDuration = 0;
    float timeInState = 0;
};

} // namespace sawline
