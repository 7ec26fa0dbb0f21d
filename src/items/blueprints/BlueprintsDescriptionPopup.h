#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Singleton.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

// The speech bubble that tells what a category of blueprints is for. The next touch takes it away.
class BlueprintsDescriptionPopup : public Component {
public:
    Ref<RectTransform> itemsPanel;
    Ref<RectTransform> bubbleParentTransform; // stands on the badge and carries the bubble's tip; active once popped
    Ref<RectTransform> bubbleTransform;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<CanvasGroup> canvasGroup;

    void Show(Transform& target, ItemType type);
    void HideBubble() const { canvasGroup->alpha = 0; }
    // Shifts the bubble sideways so that it stays within the panel.
    void UpdateBubblePosition() const;

private:
    void OnFrame() override;
    Routine Pop(Ref<Transform> target);

    Ref<Transform> poppingTarget;
    RoutineSlot popping;
};

// The scene's way to its explanatory bubbles.
class WarningPopupsController : public SceneSingleton<WarningPopupsController> {
public:
    Ref<BlueprintsDescriptionPopup> blueprintsDescription;

    void ShowBlueprintDescription(Transform& target, ItemType type) const { blueprintsDescription->Show(target, type); }
};

BlueprintsDescriptionPopup& BuildBlueprintsDescriptionPopup(RectTransform& itemsPanel);

} // namespace sawline
