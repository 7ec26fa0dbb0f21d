/*
 * Builds the tile of one reward and fills it in. The builder leaves icon and quantity blank, so
 * Refresh has to follow; a quantity of 5 then reads "x5".
 */
#include "ui/win/LevelRewardView.h"

#include "engine/effects/UIParticle.h"
#include "ui/kit/Kit.h"

namespace sawline {

void LevelRewardView::Refresh(Sprite icon, int quantity)
{
    iconField->sprite = std::move(icon);
    quantityTextField->text = fmt::format("x{0}", quantity);
}

LevelRewardView& BuildLevelRewardView(SceneObject& parent)
{
    auto& view = AddRectWith<LevelRewardView>(parent, "LevelRewardView", Place::Sized(Sizes::slot));
    // The group covers the whole tile, so the win animation can fade its shape, icon and text as
    // one.
    view.CanvasGroup = view.Object().Add<CanvasGroup>();
    AddShape(view, Shape::Slot, Tone::Blue);
    view.iconField = AddIcon(view, Sprite(), Place::At(Anchor::center, Vec2(144), {0, Space::small}));
    view.quantityTextField = AddLabel(view, "", Place::Bottom(76, {.bottom = Space::tiny}), {TextRole::Heading});
    view.Vfx = AddUIParticles(view, "ui/Sparkles");
    return view;
}

} // namespace sawline
