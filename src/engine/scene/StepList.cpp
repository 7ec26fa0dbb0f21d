/*
 * Runs one step of the frame over its components, sorted by their order. Add only queues a
 * component; Run merges the queue into the members, calls the handlers, then drops members that
 * stopped running or no longer want the step. Since handlers that call Add touch only the queue,
 * the list being walked stays unchanged.
 */
#include "engine/scene/StepList.h"

#include "engine/scene/Lifecycle.h"

namespace sawline {

StepList::StepList(Step step)
    : step(step),
      state(step == Step::FirstFrame ? &Component::firstFrameStep
            : step == Step::Frame    ? &Component::frameStep
                                     : &Component::lateFrameStep)
{
}

void StepList::Add(Component& component)
{
    Component::StepState& membership = component.*state;
    // The flag is set on queueing, so a component that is added twice is listed once.
    if (membership.isWanted && !std::exchange(membership.isListed, true))
        newcomers.push_back(&component);
}

void StepList::Run()
{
    AdmitNewcomers();
    for (Component* component : members)
        if (component->isRunning && !Lifecycle::IsHeld(*component))
            Call(*component);

    std::erase_if(members, [this](Component* component) {
        Component::StepState& membership = component->*state;
        // Clearing the flag lets a dropped component be added again later.
        membership.isListed = membership.isWanted && component->isRunning;
        return !membership.isListed;
    });
}

void StepList::DropGone()
{
    const auto isGone = [](const Component* component) { return component->stage == Component::Stage::Gone; };
    std::erase_if(members, isGone);
    std::erase_if(newcomers, isGone);
}

void StepList::AdmitNewcomers()
{
    std::ranges::sort(newcomers, {}, &Component::order);

    // Merges from the back, which needs no buffer.
    size_t unmoved = members.size();
    members.resize(unmoved + newcomers.size());
    for (size_t free = members.size(); !newcomers.empty();) {
        // On equal order the older member stays in front. With members 10, 30 and newcomer 20, 30
        // moves to the last slot, 20 takes the middle one, and 10 is already in place.
        if (unmoved > 0 && members[unmoved - 1]->order > newcomers.back()->order) {
            members[--free] = members[--unmoved];
        } else {
            members[--free] = newcomers.back();
            newcomers.pop_back();
        }
    }
}

void StepList::Call(Component& component) const
{
    if (step == Step::FirstFrame) {
        // Cleared before the handler, so that Run drops the component after this one call.
        component.firstFrameStep.isWanted = false;
        component.Guarded("OnFirstFrame", [&] { component.OnFirstFrame(); });
    } else if (component.firstFrameStep.isWanted) {
        // The first frame is still due; the component keeps its place and waits.
        return;
    } else if (step == Step::Frame) {
        component.Guarded("OnFrame", [&] { component.OnFrame(); });
    } else {
        component.Guarded("OnLateFrame", [&] { component.OnLateFrame(); });
    }
}

} // namespace sawline
