/*
 * Explains a blueprint type in a bubble beside the badge that was touched. Show moves the bubble's
 * parent to the badge, fills in the texts and starts Pop, which scales the badge up and then
 * switches that parent on. OnFrame calls HideBubble in every frame in which the left button is
 * held.
 */
#include "items/blueprints/BlueprintsDescriptionPopup.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/math/Format.h"
#include "engine/platform/Input.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr float popDuration = 0.15f;
constexpr float popStartScale = 0.8f;

} // namespace

void BlueprintsDescriptionPopup::Show(Transform& target, ItemType type)
{
    // Has to come before UpdateBubblePosition, which reads the anchored position that results from
    // it.
    bubbleParentTransform->SetPosition(target.Position());
    titleText->text = fmt::format("{0} BLUEPRINTS", ToText(type));
    descriptionText->text = fmt::format("Used to upgrade {0} items", ToText(type));
    UpdateBubblePosition();
    canvasGroup->alpha = 1;

    // A badge whose pop is cut short stands at its full size at once.
    if (popping.IsRunning())
        poppingTarget->SetLocalScale(1);
    // Comes after the reset above, because Pop overwrites poppingTarget with the new badge.
    popping.Restart(*this, Pop(target));
}

void BlueprintsDescriptionPopup::UpdateBubblePosition() const
{
    const float x = bubbleParentTransform->AnchoredPosition().x;
    // How far the bubble would stick out of the panel, or 0 if it fits. With a panel 1000 wide, a
    // bubble 660 wide and x at 300, it is 300 + (660 - 1000) / 2 = 130, so the bubble shifts 130
    // back towards the middle.
    const float overflow = std::max(std::abs(x) + (bubbleTransform->Size().x - itemsPanel->Size().x) / 2, 0.0f);
    bubbleTransform->SetAnchoredPosition({x > 0 ? -overflow : overflow, bubbleTransform->AnchoredPosition().y});
}

void BlueprintsDescriptionPopup::OnFrame()
{
    if (Input::IsMouseButtonHeld(MouseButton::Left))
        HideBubble();
}

Routine BlueprintsDescriptionPopup::Pop(Ref<Transform> target)
{
    poppingTarget = target;
    for (float progress : Steps(popDuration)) {
        target->SetLocalScale(Lerp(popStartScale, 1.0f, VTween::InOutSine(progress)));
        co_await NextFrame();
    }
    // The parent is built switched off, so the first bubble appears only once the badge has
    // finished its pop.
    bubbleParentTransform->Object().SetActive(true);
}

BlueprintsDescriptionPopup& BuildBlueprintsDescriptionPopup(RectTransform& itemsPanel)
{
    auto& popup = AddRectWith<BlueprintsDescriptionPopup>(itemsPanel, "BlueprintsDescription", Place::Sized({}));
    popup.itemsPanel = itemsPanel;
    popup.canvasGroup = popup.Object().Add<CanvasGroup>();
    popup.HideBubble();
    // It has nothing to say before the first badge is touched.
    RectTransform& parent = AddRect(popup, "Bubble", Place::Sized({}));
    parent.Object().SetActive(false);
    popup.bubbleParentTransform = parent;

    UIImage& bubble = AddShape(parent, Shape::Card, Tone::Cream, Place::At(Anchor::center, {660, 180}, {0, 206}));
    // Hangs on the parent and not on the card, so the tip keeps pointing at the badge when
    // UpdateBubblePosition shifts the card sideways.
    AddIcon(parent, "items/bubble-tip", Place::At(Anchor::center, {64, 56}, {0, 110}));
    popup.bubbleTransform = bubble.GetRect();
    popup.titleText = AddLabel(bubble, "", Place::Top(64, Insets::Sides(Space::medium, Space::medium)));
    popup.descriptionText = AddLabel(bubble, "", Place::Bottom(56, Insets::Sides(Space::medium, Space::large)),
                                     {.role = TextRole::Small, .finish = TextFinish::Ink});
    return popup;
}

} // namespace sawline
