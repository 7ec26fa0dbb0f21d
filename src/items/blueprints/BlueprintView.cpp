/*
 * Builds and updates the badge with one item type's blueprint icon and count. BuildBlueprintView
 * makes the parts, and Initialize must follow to bind them to a type and a storage. From then on
 * the storage's event drives the badge, and releasing the pointer on it opens the description.
 */
#include "items/blueprints/BlueprintView.h"

#include "core/audio/AudioService.h"
#include "items/blueprints/BlueprintsDescriptionPopup.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/model/ItemIcons.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace sawline {

void BlueprintTile::Show(ItemType type, int count) const
{
    blueprintIcon->sprite = BlueprintsData::GetBlueprintsSprite(type);
    countText->text = fmt::format("x{0}", count);
}

BlueprintTile AddBlueprintTile(Parent parent, const Place& place)
{
    UIImage& frame = AddShape(parent, Shape::Slot, Tone::Cream, place);
    // Icon and label overlap between 0.2 and 0.35 of the frame's height.
    return {frame.GetRect(), AddIcon(frame, Sprite(), {.anchorMin = {0.14f, 0.2f}, .anchorMax = {0.86f, 0.92f}}),
            AddLabel(frame, "", {.anchorMin = {0.06f, 0.03f}, .anchorMax = {0.94f, 0.35f}})};
}

void BlueprintView::Initialize(ItemType type, BlueprintsStorage& storage)
{
    blueprintType = type;
    Object().name = ToText(type) + "Blueprints";
    // Shows the present count without waiting for a change. The type is set above, or the handler
    // would ignore the call.
    HandleBlueprintsCountChange(type, storage.GetBlueprintCount(type));
    storage.OnBlueprintsCountChanged.Subscribe(*this, &BlueprintView::HandleBlueprintsCountChange);
}

void BlueprintView::HandleBlueprintsCountChange(ItemType type, int count)
{
    // The event names the type that changed, and each badge reacts to its own only.
    if (type != blueprintType)
        return;
    tile.Show(type, count);
    Object().SetActive(count > 0);
}

void BlueprintView::OnPointerUp(const PointerEvent& /*event*/)
{
    WarningPopupsController::Instance->ShowBlueprintDescription(GetTransform(), blueprintType);
    AudioService::Instance->PlaySfx(SfxTypeID::BlueprintClick);
}

BlueprintView& BuildBlueprintView(SceneObject& parent)
{
    auto& view = AddRectWith<BlueprintView>(parent, "Blueprints", Place::Sized(Vec2(178)));
    view.tile = AddBlueprintTile(view);
    return view;
}

} // namespace sawline
