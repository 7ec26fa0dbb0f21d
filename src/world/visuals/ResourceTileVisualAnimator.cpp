/*
 * Runs tile reactions from a single queue. Animate ends whatever the tile was doing, captures its
 * rest pose and appends a run; one routine then poses each run every frame and advances its
 * progress until it passes 1. Poses are computed from the captured rest values, not from the
 * previous frame, so they do not drift. Natural ends, interruptions and StopAnimation all go
 * through Finalize, which restores the tile before calling the completion.
 */
#include "world/visuals/ResourceTileVisualAnimator.h"

#include "engine/assets/Assets.h"
#include "world/tiles/IResourceTileVisual.h"

namespace sawline {

namespace {

Vec3 GetDirection(TransformAnimationDirection direction, const Transform& tile, Vec3 impulse)
{
    switch (direction) {
    case TransformAnimationDirection::Default:
        return Vec3(1);
    // The meaning depends on the subject: Capture passes the push direction for position, the tilt
    // axis for rotation and ones for scale.
    case TransformAnimationDirection::FromImpulse:
        return impulse;
    case TransformAnimationDirection::LocalX:
        return tile.Right();
    case TransformAnimationDirection::LocalY:
        return tile.Up();
    case TransformAnimationDirection::LocalZ:
        return tile.Forward();
    }
    throw std::logic_error("Unknown TransformAnimationDirection!");
}

void Apply(Transform& tile, TransformAnimationSubject subject, Vec3 value)
{
    switch (subject) {
    case TransformAnimationSubject::Position:
        return tile.SetPosition(value);
    case TransformAnimationSubject::Rotation:
        return tile.SetEulerAngles(value);
    case TransformAnimationSubject::Scale:
        return tile.SetLocalScale(value);
    }
}

} // namespace

void ResourceTileVisualAnimator::Animate(std::shared_ptr<IResourceTileVisual> visual, TileAnimationType animationType,
                                         Vec3 impulseOrigin, std::function<void()> onComplete)
{
    std::optional<float> previousProgress;
    // A completion may itself start a reaction on this tile, so look again after each.
    while (AnimationCache* running = Find(*visual)) {
        // This may also be a reaction that a completion has just started, in which case the new
        // request gives way to it.
        if (running->preset->IsUnInterrupted)
            return;
        // Read before Finalize, whose completion may grow the queue and leave this pointer
        // dangling.
        if (running->preset->AnimationType == animationType)
            previousProgress = running->progress;
        Finalize(*running);
    }

    const ResourceTileAnimationPreset& preset = Config<ResourceTileAnimationsLibrary>().Get(animationType);
    // Must follow the loop above, so that resettable properties are back at rest and a mid-motion
    // pose is not taken for the rest pose. It also has to come before the visual is moved into the
    // queue.
    const auto initialData = Capture(visual->GetTransform(), preset, impulseOrigin);
    updateQueue.push_back({std::move(visual), &preset, preset.GetAnimationLength(), initialData, previousProgress,
                           std::move(onComplete)});
    if (!smartUpdate.IsRunning())
        smartUpdate.RestartTask(*this, SmartUpdate());
}

void ResourceTileVisualAnimator::StopAnimation(const IResourceTileVisual& visual)
{
    // Looks once only, so a reaction started by the completion is left running.
    if (AnimationCache* running = Find(visual))
        Finalize(*running);
}

ResourceTileVisualAnimator::AnimationCache* ResourceTileVisualAnimator::Find(const IResourceTileVisual& visual)
{
    // Ended runs have a null visual and never match. The pointer returned holds only until the
    // queue grows or is swept.
    const auto found = std::ranges::find(updateQueue, &visual, [](const auto& run) { return run.visual.get(); });
    return found == updateQueue.end() ? nullptr : &*found;
}

Routine ResourceTileVisualAnimator::SmartUpdate()
{
    while (!updateQueue.empty()) {
        // Waiting comes first, so a new reaction shows its first pose, at progress 0, on a later
        // frame than the request.
        co_await NextFrame();
        // The count is fixed up front, so runs added by completions wait for the next frame.
        // Indexes are used because such additions may reallocate the vector.
        for (size_t i = 0, count = updateQueue.size(); i < count; ++i) {
            AnimationCache& run = updateQueue[i];
            if (!run.visual)
                continue;
            Show(run);
            run.progress += Time::Delta() / run.length;
            // With a length of 0.3 and frames of 0.125 seconds, the poses shown are at 0, about
            // 0.42 and about 0.83; the next step passes 1 and ends the run. The curve's value at
            // exactly 1 may therefore never be shown.
            if (run.progress > 1)
                Finalize(run);
        }
        std::erase_if(updateQueue, [](const AnimationCache& run) { return !run.visual; });
    }
}

std::array<ResourceTileVisualAnimator::AnimationInitialData, 3>
ResourceTileVisualAnimator::Capture(const Transform& tile, const ResourceTileAnimationPreset& preset,
                                    Vec3 impulseOrigin)
{
    const Vec3 away = Normalized(tile.Position() - impulseOrigin);
    // The level axis at right angles to the push: a push along (1, 0, 0) gives (0, 0, 1). The
    // conjugate turns it into the tile's own frame, where Show applies the tilt.
    const Vec3 tiltAxis = glm::conjugate(tile.Rotation()) * Normalized(glm::cross(away, Axis::up));
    const std::array impulses{away, tiltAxis, Vec3(1)};

    // In the order of TransformAnimationSubject. A subject without a module keeps a direction and
    // multiplier of 1.
    std::array<AnimationInitialData, 3> data{{{tile.Position()}, {tile.EulerAngles()}, {tile.LocalScale()}}};
    for (size_t subject = 0; subject < data.size(); ++subject) {
        if (const auto* change = preset.GetTransformModule(static_cast<TransformAnimationSubject>(subject))) {
            data[subject].Direction = GetDirection(change->Direction, tile, impulses[subject]);
            data[subject].Multiplier = change->GetMultiplier();
        }
    }
    return data;
}

void ResourceTileVisualAnimator::Show(const AnimationCache& run)
{
    const ResourceTileAnimationPreset& preset = *run.preset;
    if (preset.AnimatingGlow && preset.GlowAnimationType == GlowAnimationType::SampleGradient)
        run.visual->OverrideGlowColor(preset.GlowGradient.Evaluate(run.progress));
    else if (preset.AnimatingGlow)
        run.visual->OverrideGlowColor(preset.GlowColor, preset.GlowCurve.Evaluate(run.progress));

    Transform& tile = run.visual->GetTransform();
    for (const AnimationTransformModule& change : preset.TransformModules) {
        const AnimationInitialData& initial = run.initialData[static_cast<size_t>(change.AnimationSubject)];
        float progress = run.progress;
        // Eases from the interrupted run's progress into this one's. If the old run stopped at 0.6
        // and BlendLength is 0.2, progress 0 shows 0.6, 0.1 shows 0.35, and from 0.2 on the two
        // agree.
        if (change.IsBlendable && run.previousProgress)
            progress = Lerp(*run.previousProgress, progress, InverseLerp(0, change.BlendLength, progress));
        const Vec3 amount = change.GetModificationVector(progress) * initial.Multiplier;

        switch (change.ModificationType) {
        case TransformModificationType::Add:
            Apply(tile, change.AnimationSubject, initial.DefaultValue + amount * initial.Direction);
            break;
        case TransformModificationType::Multiply:
            // Works per component and ignores the direction; an amount of 1 leaves the rest value
            // unchanged.
            Apply(tile, change.AnimationSubject, initial.DefaultValue * amount);
            break;
        case TransformModificationType::Tilt:
            // Multiplying on the right turns the tile within its rest frame, which is why the axis
            // was captured in that frame. Only the x of the amount counts.
            tile.SetRotation(FromEuler(initial.DefaultValue) * AngleAxis(-amount.x, initial.Direction));
            break;
        }
    }
}

// Moving the entry out nulls its visual, which marks it as ended for Find and the update pass. The
// local copy keeps the visual alive through the reset and the callback.
void ResourceTileVisualAnimator::Finalize(AnimationCache& entry)
{
    // Taken out first, since the completion may start other reactions and move the queue.
    const AnimationCache run = std::move(entry);
    if (run.preset->AnimatingGlow)
        run.visual->ResetGlowColor();
    for (const AnimationTransformModule& change : run.preset->TransformModules)
        if (change.IsResetable)
            Apply(run.visual->GetTransform(), change.AnimationSubject,
                  run.initialData[static_cast<size_t>(change.AnimationSubject)].DefaultValue);
    // Called last, so the completion finds the tile restored and may start another reaction on it.
    if (run.onComplete)
        run.onComplete();
}

} // namespace sawline
