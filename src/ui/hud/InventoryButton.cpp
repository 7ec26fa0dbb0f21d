/*
 * Runs the HUD's inventory button, with an arrow for upgradable items and floating texts for
 * gained blueprints. Requests wait in enrollmentQueue, and OnFrame emits them one at a time,
 * spaced out. The arrow bobs in an endless routine whether it is shown or not, while the equipment
 * controller's event only switches its visibility.
 */
#include "ui/hud/InventoryButton.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "items/equipment/EquipmentController.h"
#include "items/inventory/InventoryButtonUnlockController.h"
#include "items/inventory/InventorySoundtrackTrigger.h"
#include "items/model/ItemIcons.h"
#include "ui/effects/UIFloatingTextEmitter.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Frames.h"
#include "ui/panels/ScreenPoint.h"

namespace sawline {

namespace {

constexpr float delayBetweenEnrollments = 0.125f;
constexpr float blueprintsImageSize = 30;
const Vec3 floatingTextSpawnOffset{20, 85, 0};
const Vec3 blueprintImageOffset{-50, 0, 0};

constexpr float bobDuration = 1; // of one way
const Vec2 upgradeIconStartPosition{-4.8f, 142};
const Vec2 upgradeIconEndPosition{-4.8f, 152};

} // namespace

void InventoryButton::OnFirstFrame()
{
    equipmentController->OnUpgradableItemsCountChanged.Subscribe(*this, &InventoryButton::UpdateUpgradeIconStatus);
    // The event tells of changes, so the state that already holds is read once here.
    UpdateUpgradeIconStatus(equipmentController->HasUpgradableItems);
    StartTask(BobUpgradeIcon());
}

void InventoryButton::OnFrame()
{
    // Of three requests made at once, the last comes out more than 0.25 seconds after the first. A
    // request stays one text, so an amount of 5 reads +5.
    if (enrollmentQueue.empty() || Time::Now() - lastEnrollmentTime <= delayBetweenEnrollments)
        return;
    // Copied, since pop destroys the front element.
    const auto [type, amount] = enrollmentQueue.front();
    enrollmentQueue.pop();
    lastEnrollmentTime = Time::Now();

    const Sprite picture = BlueprintsData::GetBlueprintsSprite(type);
    UIFloatingTextEmitter::Instance->Emit(fmt::format("+{0}", amount), FloatingTextFontMaterialType::Default,
                                          *enrollmentPoint, floatingTextSpawnOffset, UIFloatingTextEmitter::riseAndFade,
                                          UIFloatingTextImageData{picture, blueprintImageOffset, blueprintsImageSize});
}

Routine InventoryButton::BobUpgradeIcon()
{
    // Swapping the ends makes each pass start where the last one stopped: from 142 up to 152, then
    // back.
    for (Vec2 from = upgradeIconStartPosition, to = upgradeIconEndPosition;; std::swap(from, to)) {
        for (float time : Phase(bobDuration)) {
            upgradeIcon->SetAnchoredPosition(Lerp(from, to, VTween::InOutCubic(time)));
            co_await NextFrame();
        }
    }
}

InventoryButton& BuildInventoryButton(const Hud& hud, EquipmentController& equipmentController)
{
    const Layer layer = AddLayer(hud.inventory, "InventoryButtonCanvas", SortingOrder::hud, Starts::Hidden);
    auto& unlocker = hud.inventory.Object().Add<InventoryButtonUnlockController>();
    unlocker.canvasVisibilityController = layer.visibility;
    unlocker.inventoryButtonGroup = layer.group;

    // Added to the place and not to the canvas that starts hidden.
    auto& inventory = hud.inventory.Object().Add<InventoryButton>();
    inventory.Object().Add<InventoryButtonPoint>();
    inventory.button = AddHudButton(layer.canvas.GetRect(), "Inventory", "inventory", Tone::Violet);
    inventory.button->Object().Add<InventorySoundtrackTrigger>(true);
    inventory.equipmentController = equipmentController;
    // BobUpgradeIcon overwrites the position, so only the anchor and the size last.
    inventory.upgradeIcon = AddIcon(*inventory.button, "arrow-up", Place::At(Anchor::bottomRight, Vec2(64))).GetRect();
    // Off until OnFirstFrame reads the controller.
    inventory.UpdateUpgradeIconStatus(false);
    inventory.enrollmentPoint =
        AddRect(hud.inventory, "EnrollmentPoint", Place::At(Anchor::bottomRight, {}, {70, -40}));
    return inventory;
}

} // namespace sawline
