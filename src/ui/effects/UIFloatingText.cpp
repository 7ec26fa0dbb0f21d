/*
 * Prepares a pooled text for its next use on an element of the interface, and builds new ones with
 * an optional picture.
 */
#include "ui/effects/UIFloatingText.h"

#include "ui/kit/Kit.h"

namespace sawline {

void UIFloatingText::Setup(std::string text, const TextLook& look, SceneObject& parent, Vec3 offset,
                           const std::optional<UIFloatingTextImageData>& imageData)
{
    // The parent comes first, as the position and scale below are relative to it.
    Object().SetParent(parent);
    GetTransform().SetLocalPosition(offset);
    GetTransform().SetLocalScale(1);
    // A fade may have left the reused text transparent.
    CanvasGroup->alpha = 1;
    textField->text = std::move(text);
    textField->look = look;

    // Without a picture the image is hidden, so one from an earlier use does not show.
    image->Object().SetActive(imageData.has_value());
    if (imageData) {
        image->sprite = imageData->Sprite;
        image->GetRect().SetPlace(Place::At(Anchor::center, Vec2(imageData->Size), imageData->Offset));
    }
}

UIFloatingText& BuildUIFloatingText(SceneObject& parent)
{
    auto& floating = AddRectWith<UIFloatingText>(parent, "UIFloatingText", Place::Sized({260, 70}));
    floating.CanvasGroup = floating.Object().Add<CanvasGroup>();
    floating.textField = AddLabel(floating, "");
    floating.image = AddIcon(floating, Sprite());
    return floating;
}

} // namespace sawline
