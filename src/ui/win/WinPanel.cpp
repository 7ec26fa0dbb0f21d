/*
 * Builds the win screen hidden and runs it once the level is won. The Add functions lay out the
 * parts and hand the animator the groups, transforms and end positions that it moves. Show then
 * pays the reward and starts the animation, and the next-level button plays the map's unlock
 * animation before the request for the next level goes out.
 */
#include "ui/win/WinPanel.h"

#include "core/audio/AudioService.h"
#include "ui/hud/ActiveLevelNameVisualizer.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"
#include "ui/map/Map.h"
#include "ui/win/LevelRewardController.h"
#include "ui/win/WinPanelAnimator.h"

namespace sawline {

namespace {

// Added to the width of the name, so 75 leaves 37.5 on either side of a centred text.
constexpr float levelNameSpacing = 75;

// Heights above the middle of the screen.
constexpr float ribbonY = 720;
// Shared by the light rays and the train's path, so that the train comes to rest in the middle of
// the rays.
constexpr float trainY = 330;
constexpr float levelCompleteY = -50;
constexpr float rewardTitleY = -250;
constexpr float rewardsY = -420;
constexpr float nextButtonY = -720;

Place Centred(Vec2 size, float y)
{
    return Place::At(Anchor::center, size, {0, y});
}

void AddBackground(WinPanelAnimator& animator, Parent parent)
{
    auto& background = AddRectWith<CanvasGroup>(parent, "Background", Place::Fill());
    AddBackdrop(background);
    AddLightRays(background, Centred(Vec2(1300), trainY), SwatchOf(Tone::Blue).light.WithAlpha(0.7f));
    animator.backgroundCanvasGroup = background;
}

// The ribbon drops in, and the train drives in from the left.
void AddCelebration(WinPanelAnimator& animator, Parent parent)
{
    UIImage& train = AddIcon(parent, "locomotive", Place::Sized({620, 504}));
    animator.trainIcon = train.GetRect();
    // A whole reference width left of the middle, at the final height, so the drive in is purely
    // horizontal.
    animator.trainStartPosition = {-Canvas::referenceSize.x, trainY};
    animator.trainFinishPosition = {0, trainY};

    // A child of the train, so it moves along with it. At 600 against the train's 504 it still
    // spans the full height when tilted by 20 degrees. It stays off until the animator sweeps it
    // across.
    animator.trainShineLine = AddGlow(train, Color::white, Place::Sized({220, 600})).GetRect();
    animator.trainShineLine->SetLocalEulerAngles({0, 0, -20});
    animator.trainShineLine->Object().SetActive(false);

    Text& title = AddRibbon(parent, "Well done!", Place::Sized({920, 230}));
    title.format = FormatOf(TextRole::Banner);
    // The animator has to move the ribbon and not just its text, and the ribbon is the title's
    // parent.
    animator.congratsRibbon = RectTransform::Of(*title.Object().Parent());
    // Starts at twice its final height, 1440 above the middle, and drops to 720.
    animator.ribbonStartPosition = {0, 2 * ribbonY};
    animator.ribbonFinishPosition = {0, ribbonY};
}

void AddLevelComplete(WinPanel& panel, Parent parent)
{
    auto& group = AddRectWith<CanvasGroup>(parent, "LevelComplete", Centred({1000, 230}, levelCompleteY));
    AddLabel(group, "Level complete", Place::Top(120), {.role = TextRole::Title, .finish = TextFinish::Gold});
    UIImage& plate = AddShape(group, Shape::Pill, Tone::Dark, Place::Inside(Anchor::bottom, {600, 100}));
    panel.backgroundLevelName = plate.GetRect();
    panel.levelNameText = AddLabel(plate, "", Place::Fill(), {TextRole::Heading});
    panel.winPanelAnimator->levelCompleteGroup = group;
}

void AddRewards(WinPanel& panel, Parent parent)
{
    WinPanelAnimator& animator = *panel.winPanelAnimator;
    // The group fades the title while the animator scales only the text inside it.
    animator.rewardGroup = AddRectWith<CanvasGroup>(parent, "RewardTitle", Centred({600, 80}, rewardTitleY));
    animator.rewardTextTransform = AddLabel(*animator.rewardGroup, "REWARDS").GetRect();
    animator.rewardsContent = AddRow(parent, Centred({1000, Sizes::slot.y}, rewardsY)).Object();

    panel.rewardController = panel.Object().Add<LevelRewardController>();
    // The controller puts its views into the same row from which the animator later collects them.
    panel.rewardController->rewardViewsParent = animator.rewardsContent;
    panel.rewardController->rewardViewPrefab = BuildLevelRewardView;
}

} // namespace

// The order matters: the reward views must exist before the animation gathers them, and the name
// must be set before its plate is measured.
void WinPanel::Show()
{
    AudioService::Instance->PlayWinSound();
    for (const Ref<SceneObject>& object : deprecatedUI)
        object->SetActive(false);
    levelNameText->text = ActiveLevelName();
    canvas->SetEnabled(true);
    rewardController->ClaimReward();
    winPanelAnimator->PlayAppearenceAnimation();
    UpdateLevelNameBackgroundSize(levelNameSpacing);
}

void WinPanel::NextLevelButtonCallback()
{
    // Locked at the first press, so that a second one cannot start the map's animation and raise
    // the request again.
    nextLevelButton->interactable = false;
    map->PlayUnlockNewLevelAnimation([this] { OnNextLevelRequest.Raise(); });
}

void WinPanel::UpdateLevelNameBackgroundSize(float spacing)
{
    // The plate follows the text: a name 300 wide with a spacing of 75 gives a plate of 375.
    backgroundLevelName->SetWidth(levelNameText->PreferredWidth() + spacing);
}

WinPanel& BuildWinPanel(SceneObject& parent, const Hud& hud, Map& map)
{
    const Layer layer = AddLayer(parent, "WinPanel", SortingOrder::winPanel, Starts::Hidden);
    auto& panel = layer.object.Add<WinPanel>();
    panel.map = map;
    panel.canvas = layer.canvas;
    panel.deprecatedUI = {hud.safeArea.Object()};

    auto& animator = layer.object.Add<WinPanelAnimator>();
    // Set before the parts are added, because AddLevelComplete and AddRewards reach the animator
    // through the panel.
    panel.winPanelAnimator = animator;
    AddBackground(animator, layer.object);

    RectTransform& safeArea = AddSafeArea(layer.object);
    AddCelebration(animator, safeArea);
    AddLevelComplete(panel, safeArea);
    AddRewards(panel, safeArea);
    panel.nextLevelButton =
        AddButton(safeArea, "NextLevel", Centred({520, 180}, nextButtonY), {.text = "Next", .icon = "arrow"});
    // Gives the animator a handle to keep the button invisible and untouchable until the rewards
    // have appeared.
    animator.claimButtonGroup = panel.nextLevelButton->Object().Add<CanvasGroup>();
    return panel;
}

} // namespace sawline
