#pragma once

#include "engine/canvas/controls/Button.h"
#include "items/merge/AppearSequence.h"
#include "items/merge/MergeInfoStatView.h"
#include "items/merge/MergedItemView.h"
#include "items/widgets/MergeStatsFitters.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

class BlueprintRefundPopup;
class ParticleSystem;

// The show after a single merge: the three items spin into one, and then its new numbers appear.
class SingleMergeResultPanel : public UIPanel {
public:
    Ref<UIPanel> mergePanel;
    Ref<BlueprintRefundPopup> blueprintRefundPopup;
    Ref<Button> exitButton;

    // The stage. The tiles circle the middle of their parent, and the first one becomes the result.
    std::vector<Ref<MergedItemView>> items;
    Ref<UIImage> itemTypePattern;
    Ref<UIImage> itemsBackgroundShine;
    Ref<Transform> lightEffect;
    Ref<ParticleSystem> mergeCompletedParticle;
    Ref<ParticleSystem> mergeSparklesParticle;

    // What is told of the result.
    AppearSequence appearObjects;
    Ref<UIImage> topStripeIcon;
    Ref<Text> itemNameText;
    Ref<Text> itemRarityText;
    Ref<RectTransform> itemDescriptionBackground;
    Ref<Text> previousLevelText;
    Ref<Text> currentLevelText;
    MergeStatRows statViews;
    Ref<SingleMergePanelStatsFitter> statsFitter;
    Ref<RectTransform> attributeBackground;
    Ref<Text> attributeText;

    // The merged item is the input whose level the result has taken.
    void TryShow(const Item& mergedItem, Item& resultItem);
    void TryHide() override;

private:
    using UIPanel::TryShow;

    void OnFirstFrame() override;
    void UpdateTexts(const Item& mergedItem, const Item& resultItem) const;
    void SetupMergeItems(const Item& mergedItem) const;

    Routine PlayShow(std::shared_ptr<Item> resultItem) const;
    Routine CircleRoutine() const;
    Routine Reveal(std::shared_ptr<Item> resultItem) const;
    void PlayAndChangeSparklesColor(ItemRarity rarity) const;

    RoutineSlot show;
};

} // namespace sawline
