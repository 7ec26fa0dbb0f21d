#pragma once

#include "engine/canvas/Sprite.h"
#include "progression/stats/StatType.h"
#include "ui/panels/PopTransition.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

class AttributeInfoField;
class Button;
class CanvasGroup;
class ScrollView;

// Lists the player's stat totals and every attribute that is in force.
class AttributesInfoPopup : public UIPanel {
public:
    Ref<CanvasGroup> popupCanvasGroup;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> defaultDescriptionText; // shown when there is nothing to list

    void TryShow() override;
    void TryHide() override;

    void UpdateItemsEffectsDescriptions();

private:
    void UpdateStatInfoField(size_t index, StatType statType, std::string text);
    void UpdateAttributeInfoField(size_t index, std::string text);
    void UpdateInfoField(size_t index, std::string text, Sprite icon);
    AttributeInfoField& CreateInfoField() const;
    void HideUnUsedInfoFields(size_t lastIndex) const;

    Routine PlayTransitionAnimation(TransitionType type);

    std::vector<Ref<AttributeInfoField>> infoFields;
    float verticalOffset = 0;
    RoutineSlot transition;
};

// Either button opens it: one of its own, and the stats panel's (StatsInfoView::statsButton).
AttributesInfoPopup& BuildAttributesInfoPopup(SceneObject& parent, Button& openPopupButton, Button& statsButton);

} // namespace sawline
