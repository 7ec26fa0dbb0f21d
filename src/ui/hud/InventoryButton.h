#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/scene/Singleton.h"
#include "persistence/wallet/ItemType.h"

#include <queue>

namespace sawline {

class EquipmentController;
struct Hud;

// The HUD's way to the inventory. A bobbing arrow tells of an item that can be upgraded, and blueprints that land in it
// are counted off one by one.
class InventoryButton : public SceneSingleton<InventoryButton> {
public:
    Ref<Button> button;
    Ref<EquipmentController> equipmentController;
    Ref<Transform> enrollmentPoint;
    Ref<RectTransform> upgradeIcon;

    void RequestSpawnFloatingBlueprint(ItemType blueprintType, int amount)
    {
        enrollmentQueue.emplace(blueprintType, amount);
    }
    void UpdateUpgradeIconStatus(bool isActive) { upgradeIcon->Object().SetActive(isActive); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine BobUpgradeIcon();

    std::queue<std::pair<ItemType, int>> enrollmentQueue;
    float lastEnrollmentTime = 0;
};

InventoryButton& BuildInventoryButton(const Hud& hud, EquipmentController& equipmentController);

} // namespace sawline
