/*
 * Builds the two screens that reveal merged items, one for a single merge and one for merge-all.
 * Each builder creates a layer, adds the panel component to it, and then fills the panel's
 * references while it lays out the widgets. The parts that are to appear in turn are also added to
 * the panel's appearObjects with a sound each. Order matters throughout, since it settles both
 * what lies on top and how that sequence is filled. Nothing is played here; the panels get the
 * finished parts.
 */
#include "items/merge/MergeResultScreens.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticle.h"
#include "items/merge/BlueprintRefundPopup.h"
#include "items/merge/MultipleMergeResultPanel.h"
#include "items/merge/SingleMergeResultPanel.h"
#include "items/model/ItemOrders.h"
#include "items/widgets/ItemGrid.h"
#include "items/widgets/UIContentSizeFitter.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

// Continue and Skip share this place. The pivot moves to the middle, so that scaling the button
// grows it evenly from its centre.
const Place bottomButton = Place::Inside(Anchor::bottom, {460, 156}, {0, Space::huge}).WithPivot(Anchor::center);

Button& AddContinueButton(Parent parent, AppearSequence& appearObjects)
{
    // The empty sound leaves the click without one set here; the sound below belongs to the
    // button's appearance.
    Button& button = AddButton(parent, "Continue", bottomButton,
                               {.text = "Continue", .icon = "check", .tone = Tone::Blue, .sound = {}});
    appearObjects.Add(button.Object(), SfxTypeID::CollectButtonAppear);
    return button;
}

void AddStage(Parent parent, SingleMergeResultPanel& panel)
{
    // The stage is a point without size, 420 above the middle of the window. What is placed on it
    // is centred there, so moving this one rect moves the whole scene.
    RectTransform& circleCenter = AddRect(parent, "Stage", Place::At(Anchor::center, {}, {0, 420}));
    panel.lightEffect = AddLightRays(circleCenter, Place::Sized(Vec2(900)));
    panel.itemsBackgroundShine = AddGlow(circleCenter, Color::white, Place::Sized(Vec2(760)));
    panel.mergeSparklesParticle = AddUIParticles(circleCenter, "items/MergeSparkles");
    // One view for each input. They are added after the sparkles and before the stars, so they lie
    // between the two effects.
    for (int i = 0; i < itemsPerMerge; ++i)
        panel.items.emplace_back(BuildMergedItemView(circleCenter.Object()));
    panel.mergeCompletedParticle = AddUIParticles(circleCenter, "ui/Stars");
}

// A card of the column under the result, with a caption along its top.
RectTransform& AddInfoCard(Parent column, std::string caption, SingleMergeResultPanel& panel)
{
    UIImage& card = AddShape(column, Shape::Card, Tone::Panel, Place::Sized({800, 180}));
    AddLabel(card, std::move(caption), Place::Top(56, {.top = Space::small}),
             {TextRole::Small, Anchor::center, TextFinish::Gold});
    // Cards join the sequence as they are built, so the order of the calls to this function is
    // their order in it.
    panel.appearObjects.Add(card.Object(), SfxTypeID::MergeInfoBanner);
    return card.GetRect();
}

void AddInfo(Parent parent, SingleMergeResultPanel& panel)
{
    // A card is 180 high, and taking off 68 and 32 leaves 80. That is the height of a stat row
    // below, so a change to one of these numbers calls for a look at the others.
    const Place underCaption = Place::Fill({Space::large, Space::large, 68, 32});
    LinearLayout& column = AddColumn(parent, Place::At(Anchor::center, {800, 960}, {0, -250}), Space::small);
    // Aligned to the top, the column keeps its first part in place and leaves spare height at the
    // bottom.
    column.alignment = Anchor::top;

    UIImage& rarity = AddShape(column, Shape::Pill, Tone::Dark, Place::Sized({300, 92}));
    panel.itemDescriptionBackground = rarity.GetRect();
    panel.itemRarityText = AddLabel(rarity, "", Place::Fill(), {TextRole::Heading});
    panel.appearObjects.Add(rarity.Object(), SfxTypeID::MergeInfoBanner);

    LinearLayout& levels = AddRow(AddInfoCard(column, "Max level", panel), underCaption, Space::small);
    // Both level texts start empty and are sized to their content, so the row can close up around
    // short and long numbers.
    panel.previousLevelText = AddFittedLabel(levels, "", TextRole::Heading);
    AddIcon(levels, "arrow", Place::Sized(Vec2(56)));
    panel.currentLevelText = AddFittedLabel(levels, "", TextRole::Heading);
    panel.currentLevelText->color = SwatchOf(Tone::Green).light;

    RectTransform& stats = AddInfoCard(column, "Stats", panel);
    panel.statViews = AddMergeStatRows(stats, underCaption, 80, TextRole::Heading);
    // The fitter sits on the card that it is also given as its background.
    panel.statsFitter = stats.Object().Add<SingleMergePanelStatsFitter>();
    panel.statsFitter->statsBackground = stats;

    // The panel keeps the card as well as the text, so it can handle the caption and the frame
    // along with the description.
    panel.attributeBackground = AddInfoCard(column, "New attribute", panel);
    panel.attributeText = AddLabel(*panel.attributeBackground, "", underCaption, {TextRole::Small});
    // A description can be longer than one line of the card.
    panel.attributeText->format.wraps = true;
    panel.attributeText->format.minSize = 0;
}

} // namespace

SingleMergeResultPanel& BuildSingleMergeResultPanel(SceneObject& parent, UIPanel& mergePanel,
                                                    BlueprintRefundPopup& refundPopup)
{
    // The layer starts hidden, so building it early shows nothing.
    const Layer layer = AddLayer(parent, "SingleMergeResultPanel", SortingOrder::reveal, Starts::Hidden);
    auto& panel = layer.object.Add<SingleMergeResultPanel>();
    panel.canvasVisibilityController = layer.visibility;
    panel.mergePanel = mergePanel;
    panel.blueprintRefundPopup = refundPopup;

    // The dimmer, the pattern and the window are added from back to front. The first two hang on
    // the layer itself and so cover the whole screen, while the window keeps to the safe area.
    AddDimmer(layer.object).color = SwatchOf(Tone::Backdrop).shade;
    panel.itemTypePattern = AddRectWith<UIImage>(layer.object, "Pattern", Place::Fill(), Sprite(), ImageMode::Tile);
    panel.itemTypePattern->color = Color::white.WithAlpha(0.06f);

    RectTransform& window = AddSafeArea(layer.object);
    AddStage(window, panel);
    panel.itemNameText = AddRibbon(window, "", Place::At(Anchor::center, {960, 176}, {0, 790}));
    // AddRibbon returns the label, so the stripe's image is fetched from the label's parent. This
    // relies on the label being a direct child of that image.
    panel.topStripeIcon = panel.itemNameText->Object().Parent()->Get<UIImage>();
    // The stripe has to be added before AddInfo and the button. The sequence then holds the
    // stripe, the rarity, the three cards and Continue, in that order.
    panel.appearObjects.Add(panel.topStripeIcon->Object(), SfxTypeID::MergeCompleted);
    AddInfo(window, panel);
    panel.exitButton = AddContinueButton(window, panel.appearObjects);
    return panel;
}

MultipleMergeResultPanel& BuildMultipleMergeResultPanel(SceneObject& parent, UIPanel& mergePanel,
                                                        BlueprintRefundPopup& refundPopup)
{
    // There is no close button, which leaves Skip and Continue as the buttons of this screen.
    const Frame frame = AddFullScreen(
        parent, "MultipleMergeResultPanel",
        {.title = "Merged!", .hasCloseButton = false, .sortingOrder = SortingOrder::reveal, .ribbon = Tone::Violet});
    auto& panel = frame.object.Add<MultipleMergeResultPanel>();
    panel.canvasVisibilityController = frame.visibility;
    panel.mergePanel = mergePanel;
    panel.blueprintRefundPopup = refundPopup;
    // The pool is given the builder function, so it can make item views itself.
    AddRectWith<MergeItemViewsPool>(frame.object, "MergeItemViewsPool", {}, BuildMergedItemView);

    AddLightRays(frame.window, Place::Sized(Vec2(1400)));
    const ItemGrid grid = AddItemGrid(frame.window, "MergedItems", Place::Sized({944, 0}));
    // This overrides the place that the grid's own builder gave to the scroll.
    grid.scroll.GetRect().SetPlace(Place::Fill());
    panel.itemContentBackground = grid.well;
    panel.scroll = grid.scroll;
    panel.itemsParent = grid.cells.Object();
    panel.gridSizeController = grid.gridSizeController;
    // The panel keeps this fitter, unlike the merge screen, which just adds one to its grid.
    panel.contentFitter = AddContentFitter<UIContentSizeFitter>(grid);

    // Half the caption's height of 92 is 46, so the offset lifts its centre far enough for the
    // whole pill to clear the well's top edge by a medium space.
    UIImage& caption =
        AddShape(grid.well, Shape::Pill, Tone::Dark, Place::At(Anchor::top, {520, 92}, {0, 46 + Space::medium}));
    AddLabel(caption, "Your new items", Place::Fill(), {TextRole::Label, Anchor::center, TextFinish::Gold});
    panel.appearObjects.Add(caption.Object(), SfxTypeID::MergeCompleted);

    // Skip stays out of the sequence, as it is meant for use while the sequence is still running.
    // Continue is added later at the same place and so lies over it.
    panel.skipAnimationButton =
        AddButton(frame.window, "Skip", bottomButton, {.text = "Skip", .icon = "arrow", .tone = Tone::Violet});
    panel.exitButton = AddContinueButton(frame.window, panel.appearObjects);
    return panel;
}

} // namespace sawline
