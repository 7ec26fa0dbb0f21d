#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

class Button;
class QuickPurchaseLootboxButton;
class SimpleHorizontalSizeFitter;
class UIPanel;

// The ways out of a single item's closing screen: to leave, or to open the same box again at once.
class LootboxPanelExitController : public Component {
public:
    Ref<UIPanel> lootboxPanel;
    Ref<SceneObject> exitContent; // all that a tutorial's box offers
    Ref<Button> exitButton;
    Ref<SceneObject> quickPurchaseContent;
    Ref<Button> quickPurchaseExitButton;
    Ref<QuickPurchaseLootboxButton> quickPurchaseLootboxButton;
    Ref<SceneObject> gemPriceContent;
    Ref<SimpleHorizontalSizeFitter> gemPriceContentFitter; // keeps the gem and its price together in the middle
    Ref<SceneObject> keyPriceContent;

    void DisplayExitOptions() const;
    void HideExitOptions() const;
    void TryPurchaseLootbox() const;

private:
    void OnFirstFrame() override;
};

LootboxPanelExitController& BuildLootboxExitOptions(RectTransform& area, UIPanel& lootboxPanel);

// The button that ends a show, under the chest and that far to the right of the middle.
Button& AddCollectButton(Parent area, float offset = 0);

} // namespace sawline
