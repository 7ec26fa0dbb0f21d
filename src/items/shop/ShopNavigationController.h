#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Singleton.h"
#include "items/shop/ShopBlockType.h"

namespace sawline {

class ShopPanel;
class ShopProductHighlighter;

struct ShopBlockData {
    Ref<RectTransform> Content; // hangs from the top of the scrolled content, by its middle
    float Padding = 0;          // the scroll stops so much earlier
    std::vector<Ref<ShopProductHighlighter>> Highlighters;
};

// Leads the player to one block of the shop.
class ShopNavigationController : public SceneSingleton<ShopNavigationController> {
public:
    Ref<ShopPanel> shopPanel;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> blockPanel; // takes all touches during the scroll
    std::map<ShopBlockType, ShopBlockData> shopBlocksLibrary;

    // Opens the shop if need be, scrolls to the block and lets it blink once.
    void Navigate(ShopBlockType type);

private:
    float ScrollPositionOf(const ShopBlockData& block) const;
    Routine ScrollTo(ShopBlockType type);
    Routine Blink(ShopBlockType type);
    void Highlight(ShopBlockType type, float value) const;

    RoutineSlot scroll;
    RoutineSlot highlight;
};

} // namespace sawline
