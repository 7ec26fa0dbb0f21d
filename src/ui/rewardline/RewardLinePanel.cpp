/*
 * Runs the reward strip from the first loot to the fade that clears it. AddReward finds or takes a
 * field for an icon and refits the row, and PlayFieldAnimation passes a landing on to that field.
 * Show starts the appearance, which also sets the timer for the fade-out, and the end of that fade
 * resets the fields and switches the canvas off. The visible flag drops when the fade starts, but
 * the totals last until it ends.
 */
#include "ui/rewardline/RewardLinePanel.h"

#include "core/animation/AnimationService.h"
#include "core/helpers/Delays.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticle.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"
#include "ui/panels/OverlayCanvasController.h"
#include "ui/panels/ScreenPoint.h"
#include "ui/rewardline/RewardLineField.h"
#include "ui/widgets/CustomHorizontalGroup.h"

namespace sawline {

void RewardLinePanel::Enable()
{
    // A canvas that is already on may be showing the strip, and setting its alpha to 0 would blank
    // it.
    if (canvas->IsEnabled())
        return;
    canvas->SetEnabled(true);
    canvasGroup->alpha = 0;
}

void RewardLinePanel::Show()
{
    // The alpha is tested as well because the canvas can be switched off from outside while
    // isVisible is still true, and Enable then leaves the strip at 0. A strip in full view is left
    // alone, so more loot doesn't prolong its stay.
    if (!isVisible || canvasGroup->alpha <= 0)
        PlayAppearAnimation();
}

void RewardLinePanel::AddReward(const Sprite& sprite, double amount)
{
    if (RewardLineField* field = FindField(sprite))
        return field->Add(sprite, amount);
    GetEmptyField().Add(sprite, amount);
    // Needed only for a newly taken field, as adding to an existing one doesn't lengthen the row.
    FitFields();
}

void RewardLinePanel::PlayFieldAnimation(const Sprite& sprite)
{
    // Loot that lands after its field was cleared finds no match and is ignored.
    if (RewardLineField* field = FindField(sprite))
        field->PlayLanding();
}

Vec3 RewardLinePanel::GetFieldWorldPosition(const Sprite& sprite) const
{
    RewardLineScreenPoint& middle = *RewardLineScreenPoint::Instance;
    const RewardLineField* field = FindField(sprite);
    // A field's point is worked out at each call, since fitting the row can move it. The middle
    // uses the point kept for the frame.
    return field ? middle.MainCamera().ScreenToWorldPoint(field->GetTransform().Position() + middle.depthOffset)
                 : middle.Point();
}

RewardLineField* RewardLinePanel::FindField(const Sprite& sprite) const
{
    const auto found = std::ranges::find_if(fields, [&](const auto& field) { return field->Shows(sprite); });
    return found == fields.end() ? nullptr : found->Get();
}

RewardLineField& RewardLinePanel::GetEmptyField()
{
    // Fields that were reset are used again before a new one is built, so the list grows no longer
    // than the most icons held at once.
    for (const Ref<RewardLineField>& field : fields)
        if (!field->IsFilled())
            return *field;
    return *fields.emplace_back(Instantiate(BuildRewardLineField, *fieldsGroup));
}

// A long row shrinks to stay on the strip.
void RewardLinePanel::FitFields()
{
    const float room = RectTransform::Of(Object()).Size().x - 2 * Space::small;
    const float pitch = fieldsGroup->Get<CustomHorizontalGroup>().distanceBetweenElements;
    const auto count =
        static_cast<float>(std::ranges::count_if(fields, [](const auto& field) { return field->IsFilled(); }));
    // AddReward calls this after filling a field, so the count is at least 1 and the list isn't
    // empty. Five fields 116 wide at a pitch of 118 take 4 * 118 + 116 = 588, and with room for
    // 500 the row shrinks to about 0.85.
    const float width = (count - 1) * pitch + RectTransform::Of(fields.front()->Object()).Size().x;
    // The cap at 1 keeps a short row from being enlarged, and brings a row that had shrunk back to
    // full size.
    fieldsGroup->GetTransform().SetLocalScale(std::min(1.0f, room / width));
}

void RewardLinePanel::PlayAppearAnimation()
{
    const auto& config = Config<RewardLineConfig>();
    AnimationService& animations = *AnimationService::Instance;
    isVisible = true;
    particles->SetActive(true);
    canvas->SetEnabled(true);

    // A fade-out still running would go on lowering the alpha set below and end by clearing the
    // rewards.
    animations.RemoveAnimationsWith(canvasGroup->GetTransform());
    canvasGroup->alpha = 1;
    fadeIn.Canvas = background;
    animations.PlayAnimation(fadeIn, background->GetTransform(), config.alphaAnimation);
    animations.PlayAnimation(backgroundPlay, background->GetTransform(), config.backgroundScaleAnimation);
    animations.PlayAnimation(titlePlay, *title, config.titleAnimation);
    // Restarting the slot replaces the timer of an earlier appearance, which could otherwise hide
    // the strip too soon.
    disappearance.RestartTask(*this, AfterDelay(config.disappearDelay, [this] { PlayDisappearAnimation(); }));
}

void RewardLinePanel::PlayDisappearAnimation()
{
    // Set before the fade so that a Show during it brings the strip back, with its totals still
    // there.
    isVisible = false;
    fadeOut.Canvas = canvasGroup;
    fadeOut.OnComplete = [this] { ClearRewards(); };
    AnimationService::Instance->PlayAnimation(fadeOut, canvasGroup->GetTransform(),
                                              Config<RewardLineConfig>().disappearAnimation);
}

void RewardLinePanel::ClearRewards()
{
    ++clearings;
    for (const Ref<RewardLineField>& field : fields)
        field->Reset();
    particles->SetActive(false);
    canvas->SetEnabled(false);
}

void BuildRewardLine(const Hud& hud)
{
    constexpr float fieldPitch = 118;
    auto& panel = AddRectWith<RewardLinePanel>(hud.rewardLine, "RewardLine", Place::Fill());
    panel.Object().Add<RewardLineScreenPoint>();
    panel.canvasGroup = panel.Object().Add<CanvasGroup>();
    panel.canvas = panel.Object().Add<Canvas>();
    // Enable does nothing while the canvas is on, so it has to start off.
    panel.canvas->SetEnabled(false);
    // A full screen switches it off, and only the next loot switches it on again.
    hud.overlays.dynamicOverlayCanvases.emplace_back(panel.canvas);

    UIImage& strip =
        AddShape(panel, Shape::Well, Tone::Dark, Place::Fill({.top = -Space::medium, .bottom = -Space::small}));
    // A group of its own lets the background fade in while the title and the fields are at full
    // alpha.
    panel.background = strip.Object().Add<CanvasGroup>();
    panel.particles = AddUIParticles(panel, "ui/RewardLine").Object();
    panel.particles->SetActive(false);
    panel.title = AddLabel(panel, "REWARDS", Place::At(Anchor::top, {400, 56}, {0, 30}), {.finish = TextFinish::Gold})
                      .GetTransform();
    panel.fieldsGroup = AddRectWith<CustomHorizontalGroup>(panel, "Fields", Place::Fill(), fieldPitch).Object();
}

} // namespace sawline
