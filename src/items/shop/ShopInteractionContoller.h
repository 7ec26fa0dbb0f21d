#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Singleton.h"

namespace sawline {

// Lets a tutorial lock all of the shop but the small lootbox.
class ShopInteractionContoller : public SceneSingleton<ShopInteractionContoller> {
public:
    Ref<ScrollView> scrollRect;
    std::vector<Ref<Button>> buttons;

    void UpdateShopInteractivity(bool isActive) const
    {
        scrollRect->vertical = isActive;
        for (const Ref<Button>& button : buttons)
            button->interactable = isActive;
    }
};

} // namespace sawline
