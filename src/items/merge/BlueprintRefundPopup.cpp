/*
 * Shows the sums that the refund controller holds until the player taps them away. TryShow fills
 * the tiles and starts Fade, which then starts the blinking hint. A tap runs Fade the other way,
 * and that ends in TryHide, which disables the content and stops the hint. Both directions share
 * one routine slot, so a new fade replaces the one that is running.
 */
#include "items/merge/BlueprintRefundPopup.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "items/merge/BlueprintRefundController.h"
#include "persistence/wallet/BlueprintsConfigsContainer.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float transitionDuration = 0.3f;
constexpr float hintPause = 0.35f;
constexpr float hintFadeDuration = 1;

} // namespace

void BlueprintRefundPopup::OnFirstFrame()
{
    exitButton->OnClick.Subscribe(*this, &BlueprintRefundPopup::PlayHideAnimation);
    TryHide();
}

void BlueprintRefundPopup::TryShow()
{
    const BlueprintRefundController& refund = *BlueprintRefundController::Instance;
    if (refund.RefundItems.empty())
        return;

    size_t position = 0;
    for (const auto& [type, amount] : refund.Blueprints) {
        // Tiles and types are matched by position alone, so there must be at least as many tiles
        // as map entries; at() throws otherwise.
        const BlueprintTile& view = refundBlueprintViews.at(position++);
        // A type without a refund keeps its tile, which is only hidden, so the positions of the
        // others still match.
        view.rect->Object().SetActive(amount > 0);
        view.Show(type, amount);
    }
    content->Enable();
    transition.Restart(*this, Fade(TransitionType::Appearance));
}

void BlueprintRefundPopup::TryHide()
{
    content->Disable();
    hint.Stop();
    exitText->color.a = 0;
}

Routine BlueprintRefundPopup::Fade(TransitionType type)
{
    const bool isAppearing = type == TransitionType::Appearance;
    // Set before the loop, so the controls of the group are already off while it fades out.
    canvasGroup->interactable = isAppearing;
    for (float progress : Steps(transitionDuration)) {
        // The way out is the same curve run backwards: halfway through, the alpha is 0.875 in both
        // directions.
        canvasGroup->alpha = VTween::OutCubic(isAppearing ? progress : 1 - progress);
        co_await NextFrame();
    }
    if (isAppearing)
        hint.Restart(*this, BlinkHint());
    else
        TryHide();
}

// Never ends by itself, so TryHide has to stop it. One round takes 0.35 + 1 + 1 = 2.35 s.
Routine BlueprintRefundPopup::BlinkHint() const
{
    while (true) {
        co_await Seconds(hintPause);
        for (bool isFadingIn : {true, false}) {
            for (float progress : Steps(hintFadeDuration)) {
                exitText->color.a = VTween::OutCubic(isFadingIn ? progress : 1 - progress);
                co_await NextFrame();
            }
        }
    }
}

BlueprintRefundPopup& BuildBlueprintRefundPopup(SceneObject& parent)
{
    constexpr float hintHeight = 80;
    const Frame frame = AddPopup(
        parent, "BlueprintRefundPopup",
        {.title = "Refund", .size = {1030, 680}, .hasCloseButton = false, .sortingOrder = SortingOrder::revealPopup});
    auto& popup = frame.object.Add<BlueprintRefundPopup>();
    popup.content = frame.visibility;
    popup.canvasGroup = frame.group;

    LinearLayout& row =
        AddRow(AddShape(frame.content, Shape::Well, Tone::Panel, Place::Top(240)), Place::Fill(), Space::tiny);
    // The number of tiles follows the blueprint configs.
    for (size_t i = 0; i < Config<BlueprintsConfigsContainer>().blueprintsConfigs.size(); ++i)
        popup.refundBlueprintViews.push_back(AddBlueprintTile(row, Place::Sized(Vec2(168))));
    AddLabel(frame.content, "You get back the blueprints that went into the other items.",
             Place::Bottom(144, {.bottom = hintHeight}), {TextRole::Paragraph});

    popup.exitText = AddLabel(frame.content, "Tap to continue", Place::Bottom(hintHeight),
                              {TextRole::Label, Anchor::center, TextFinish::Gold});
    // Fills the whole popup object and is added last, so a tap does not have to hit the hint. It
    // takes the place of the close button that is left out above.
    popup.exitButton = AddRectWith<Button>(frame.object, "Continue", Place::Fill());
    return popup;
}

} // namespace sawline
