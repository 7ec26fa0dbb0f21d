#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

class Item;

// Dresses the stickman in the equipped items. Each node of an item's model goes onto his node of the same name.
class StickmanWardrobe : public Component {
public:
    Ref<SceneObject> stickman;
    std::shared_ptr<Material> material;

private:
    void OnCreate() override;

    void PutOn(const Item& item);
    void TakeOff(const Item& item);

    std::map<ItemType, std::vector<Ref<SceneObject>>> wornPieces;
};

} // namespace sawline
