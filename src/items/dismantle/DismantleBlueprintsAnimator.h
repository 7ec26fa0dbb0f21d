#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"

namespace sawline {

class DismantleBlueprintView;
class DismantleItemsPanel;

// The count that appears where a badge has popped.
struct DismantleBlueprintBubble {
    Ref<CanvasGroup> canvasGroup;
    Ref<UIImage> blueprintIcon;
    Ref<Text> blueprintCountText;
};

// Pops the badges one after another once their blueprints are paid. The grid takes no ticks meanwhile.
class DismantleBlueprintsAnimator : public Component {
public:
    Ref<DismantleItemsPanel> dismantleItemsPanel;
    Ref<CanvasGroup> itemsCanvasGroup;
    std::vector<DismantleBlueprintBubble> blueprintsBubbles; // as many as there are badges

    void Play(std::vector<Ref<DismantleBlueprintView>> badges);
    void ResetAnimation();

private:
    void OnFirstFrame() override { ResetAnimation(); }
    Routine PopAll();
    Routine Counted(Routine animation);
    Routine PopBadge(size_t index) const;
    Routine ShowBubble(size_t index) const;

    std::vector<Ref<DismantleBlueprintView>> blueprints;
    int activeCoroutineCount = 0;
};

} // namespace sawline
