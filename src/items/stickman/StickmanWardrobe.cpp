/*
 * Follows the equip and unequip events, moving the pieces of an item's model onto the stickman and
 * remembering them by item type so that they can be removed later.
 */
#include "items/stickman/StickmanWardrobe.h"

#include "engine/render/model/Model.h"
#include "items/equipment/EquipmentController.h"

namespace sawline {

void StickmanWardrobe::OnCreate()
{
    EquipmentController::Instance->OnItemEquipped.Subscribe(*this, [this](const Item& item, bool) { PutOn(item); });
    EquipmentController::Instance->OnItemUnequipping.Subscribe(*this, &StickmanWardrobe::TakeOff);
}

void StickmanWardrobe::PutOn(const Item& item)
{
    if (item.itemConfig.IsPet())
        return;

    SceneObject& model = Model::Load(item.itemConfig.wornModel).Build(*stickman->Parent(), material);
    // Reparenting takes the piece out of this list, so the first child is a new one each time; a
    // running index would skip pieces.
    while (!model.Children().empty()) {
        SceneObject& piece = model.Child(0);
        piece.SetParent(stickman->GetDescendant(piece.name), Keep::LocalPlacement);
        wornPieces[item.ItemType()].emplace_back(piece);
    }
    model.Destroy();
}

void StickmanWardrobe::TakeOff(const Item& item)
{
    // Empties the record along with the pieces; a type with nothing worn is a harmless no-op.
    for (const Ref<SceneObject>& piece : std::exchange(wornPieces[item.ItemType()], {}))
        piece->Destroy();
}

} // namespace sawline
