#pragma once

#include "items/widgets/ButtonStateStyler.h"
#include "items/widgets/ItemTile.h"

namespace sawline {

class AttributesViewsController;
class Canvas;
class ItemInfoPopupStat;
class RollbackPopup;
class ScrollView;

// Tells all about one item, and is where the player puts it on, takes it off and pays for its upgrades.
class ItemInfoPopup : public Component {
public:
    Ref<Canvas> canvas;
    Ref<CanvasGroup> popupCanvasGroup;
    Ref<RectTransform> window;
    Ref<RollbackPopup> rollbackPopup;

    // What it shows.
    Ref<Text> itemNameText;
    Ref<UIImage> itemRarityStripe;
    Ref<UIImage> backgroundPatternImage;
    ItemTile tile;
    Ref<RectTransform> itemRectTransform; // carries the tile's icon
    Ref<RectTransform> shineRectTransform;
    Ref<Text> itemRarityText;
    Ref<Text> itemLevelText;
    Ref<Text> itemDescriptionText;
    std::vector<Ref<ItemInfoPopupStat>> stats;
    Ref<ScrollView> attributesScroll;
    Ref<AttributesViewsController> attributesViewsController;
    Ref<SceneObject> blueprintCountInfo;
    Ref<SceneObject> maxUpgradeInfo;
    Ref<UIImage> blueprintIcon;
    Ref<Text> blueprintsCountText;

    // What it offers.
    Ref<Button> putOnButton;
    Ref<Button> takeOffButton;
    Ref<Button> closeButton;
    Ref<Button> backgroundExitButton;
    Ref<ButtonStateStyler> upgradeButtonController;
    Ref<ButtonStateStyler> maximizeButtonController; // appears after the first upgrade
    Ref<ButtonStateStyler> rollbackButtonController;

    bool IsShowing = false;

    // Forced, they act at once and without a sound.
    void TryShow(Item& item, bool forceShow = false);
    void TryHide(bool forceHide = false);

    void RefreshPanelInfo(bool refreshMaxButton = false) const;
    // Counts the level text down to 1.
    void PlayRollbackAnimation(int previousItemLevel);

private:
    void OnFirstFrame() override;

    void SetImmutableItemInfo() const;
    int CurrentBlueprintCount() const;
    void ShowLevel(int level) const;

    void PutOnItem();
    void TakeOffItem();
    void UpgradeItemLevel();
    void MaxoutItemLevel();
    void RollbackItemLevel();
    void BuyLevels(int newLevel, int cost);

    void SetPresenceAtOnce(bool isPresent);
    Routine PlayTransitionAnimation(TransitionType type);
    Routine PlayUpgradePulse();
    Routine CountLevelDown(int previousItemLevel);
    void StopRollbackAnimation();

    std::shared_ptr<Item> currentItem;
    RoutineSlot transition;
    RoutineSlot upgradeAnimation;
    RoutineSlot levelTextAnimation;
};

} // namespace sawline
