#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/text/Text.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

class BlueprintsStorage;

// The picture and count of some blueprints, as every screen shows them.
struct BlueprintTile {
    void Show(ItemType type, int count) const;

    Ref<RectTransform> rect;
    Ref<UIImage> blueprintIcon;
    Ref<Text> countText;
};

// Square, from about 160 up.
BlueprintTile AddBlueprintTile(Parent parent, const Place& place = Place::Fill());

// The inventory's badge for one category. It is there while the player has some, and explains them when tapped.
class BlueprintView : public Control {
public:
    BlueprintTile tile;

    void Initialize(ItemType type, BlueprintsStorage& storage);
    void HandleBlueprintsCountChange(ItemType type, int count);

    void OnPointerUp(const PointerEvent& event) override;

private:
    ItemType blueprintType = ItemType::Outfit;
};

BlueprintView& BuildBlueprintView(SceneObject& parent);

} // namespace sawline
