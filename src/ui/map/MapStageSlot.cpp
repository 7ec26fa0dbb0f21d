/*
 * Fills one row of the map with an island and plays the steps that unlock a level. AddMapStageSlot
 * builds the parts once, and Show sets them for a stop, so the same slot can present another level
 * later. Show has to come first, since the routines work on the stop it keeps. A routine with a
 * callback reports before its own end, which lets the caller start the next step while this one is
 * still running.
 */
#include "ui/map/MapStageSlot.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/effects/UIParticle.h"
#include "engine/render/Material.h"
#include "ui/kit/Kit.h"
#include "ui/map/MapConfig.h"

namespace sawline {

namespace {

constexpr float unlockAnimationDelay = 0.2f;
constexpr float bounceTickAnimationLength = 0.5f;
constexpr float roadAppearanceAnimationLength = 0.9f;
constexpr float islandPaintAnimationLength = 1.1f;
constexpr float bounceLevelAnimationLength = 0.35f;

constexpr float waveTextureRotation = 0.66f;
constexpr float startWaveTextureOffset = 1;
constexpr float finishWaveTextureOffset = -0.1f;

constexpr float slotHeight = 500;
const Vec2 islandSize{560, 440};
const Vec2 roadSize{540, 440};

// Runs the action in the first frame at or past the mark, and forgets it.
void CallOnceFrom(float mark, float progress, std::function<void()>& action)
{
    // The exchange empties the caller's variable before the call, so later frames find nothing to
    // run. An empty action is skipped.
    if (action && progress >= mark)
        std::exchange(action, {})();
}

// The drawings run down to the right; a side of -1 mirrors them.
UIImage& AddRoad(Parent visual, std::string_view sprite, float side)
{
    // Mirroring turns the drawing around its own centre, so the offset needs the side as well:
    // half the width puts it at 270 or -270.
    UIImage& road = AddIcon(visual, sprite, Place::At(Anchor::center, roadSize, {side * roadSize.x / 2, -240}));
    road.GetTransform().SetLocalScale({side, 1, 1});
    // Filling from the bottom makes DrawRoad grow the road from the island below up to this one.
    road.fillMethod = FillMethod::FromBottom;
    return road;
}

UIImage& AddTrain(Parent visual, float side)
{
    UIImage& train = AddIcon(visual, "locomotive", Place::At(Anchor::center, {210, 170}, {0, -40}));
    train.GetTransform().SetLocalScale({side, 1, 1});
    return train;
}

} // namespace

void MapStageSlot::Show(const MapStop& shownStop, int activeLevel)
{
    // Road() reads the stop, so it has to be stored before the roads are set below.
    stop = shownStop;
    const MapStage& stage = Config<MapConfig>().StageOf(stop.level);
    visual->SetAnchoredPosition({stop.x, 0});
    levelNameField->text = stage.levelName;
    islandImageSlot->sprite = stage.spriteIsland;
    wavesImageSlot->sprite = stage.spriteWaves;

    // With level 7 active, level 6 is in colour with a tick, level 7 is in colour with its train
    // and button, and level 8 is grey with no road.
    const bool isActive = stop.level == activeLevel;
    const bool isReached = stop.level <= activeLevel;
    IslandMaterial().SetFloat("_Grayscale", isReached ? 0 : 1);
    // Puts back what PaintIsland and BounceIsland may have left on the material from an earlier
    // showing.
    IslandMaterial().SetFloat("_WaveOffset", startWaveTextureOffset);
    IslandMaterial().SetColor("_OverlayColor", Color::white.WithAlpha(0));
    starVFX->Clear();

    interactiveArea->SetEnabled(isActive);
    rightTrainIcon->Object().SetActive(isActive && stage.isRightDirection);
    leftTrainIcon->Object().SetActive(isActive && !stage.isRightDirection);
    tickImage->Object().SetActive(false);
    // ShowTick measures the name, so the text has to be set by now.
    if (stop.level < activeLevel)
        ShowTick();

    // All four roads are emptied, because the slot's last stop may have used a different one.
    for (const auto* roads : {&longRoads, &shortRoads})
        for (const Ref<UIImage>& road : *roads)
            road->fillAmount = 0;
    if (isReached && !stop.isBottom)
        Road().fillAmount = 1;
}

void MapStageSlot::HideTrain()
{
    rightTrainIcon->Object().SetActive(false);
    leftTrainIcon->Object().SetActive(false);
}

// The callback is taken by value, so it lives as long as the routine and CallOnceFrom can empty
// it.
Routine MapStageSlot::BounceTick(std::function<void()> onUnderway)
{
    co_await Seconds(unlockAnimationDelay);
    ShowTick();
    for (float progress : Steps(bounceTickAnimationLength)) {
        tickImage->GetTransform().SetLocalScale(Config<MapConfig>().tickBounceAnimationCurve.Evaluate(progress));
        CallOnceFrom(0.35f, progress, onUnderway);
        co_await NextFrame();
    }
    // Ends at the plain size, whatever the last value taken from the curve.
    tickImage->GetTransform().SetLocalScale(1);
}

Routine MapStageSlot::DrawRoad(std::function<void()> onNearlyThere)
{
    for (float progress : Steps(roadAppearanceAnimationLength)) {
        Road().fillAmount = progress;
        CallOnceFrom(0.8f, progress, onNearlyThere);
        co_await NextFrame();
    }
}

Routine MapStageSlot::PaintIsland(std::function<void()> onMostlyPainted)
{
    const auto& config = Config<MapConfig>();
    const bool isRight = config.StageOf(stop.level).isRightDirection;
    const bool sameAsBelow = config.StageOf(stop.level - 1).isRightDirection == isRight;
    // The comparison comes down to the direction of the level below: if that one faces right, the
    // rotation is negative, whichever way this island faces. For example, below right and this one
    // left gives false == false, so -0.66; below left and this one right gives true == false, so
    // 0.66.
    IslandMaterial().SetFloat("_WaveRotation", isRight == sameAsBelow ? -waveTextureRotation : waveTextureRotation);

    for (float progress : Steps(islandPaintAnimationLength)) {
        // OutSine starts fast and slows down: halfway through it is at about 0.71, which puts the
        // offset near 0.22 on its way from 1 to -0.1.
        IslandMaterial().SetFloat("_WaveOffset",
                                  Lerp(startWaveTextureOffset, finishWaveTextureOffset, VTween::OutSine(progress)));
        CallOnceFrom(0.6f, progress, onMostlyPainted);
        co_await NextFrame();
    }
}

Routine MapStageSlot::BounceIsland()
{
    const auto& config = Config<MapConfig>();
    // Wrapped in a function so that CallOnceFrom can throw the stars a single time during the
    // loop.
    std::function<void()> throwStars = [this] { starVFX->Play(); };
    for (float progress : Steps(bounceLevelAnimationLength)) {
        CallOnceFrom(0.45f, progress, throwStars);
        islandImageSlot->GetTransform().SetLocalScale(config.islandBounceAnimationCurve.Evaluate(progress));
        wavesImageSlot->GetTransform().SetLocalScale(config.islandWavesBounceAnimationCurve.Evaluate(progress));
        IslandMaterial().SetColor("_OverlayColor",
                                  Color::white.WithAlpha(config.islandBlinkAnimationCurve.Evaluate(progress)));
        co_await NextFrame();
    }
    islandImageSlot->GetTransform().SetLocalScale(1);
}

UIImage& MapStageSlot::Road() const
{
    // Index 0 runs to the right and 1 to the left, which has to match the order in which
    // AddMapStageSlot fills both arrays.
    const MapRoadDrawing drawing = DrawingOf(stop.road, Config<MapConfig>().StageOf(stop.level).isRightDirection);
    return *(drawing.isShort ? shortRoads : longRoads)[drawing.runsRight ? 0 : 1];
}

void MapStageSlot::ShowTick()
{
    // Starts from the width of the text as shown, not of its field, so the tick keeps its distance
    // from short and long names alike. A name 200 wide at x 0 starts at -100, and tickOffset is
    // added to that.
    const Vec2 nameStart = levelNameField->GetRect().AnchoredPosition() - Vec2(levelNameField->ShownSize().x / 2, 0);
    tickImage->GetRect().SetAnchoredPosition(nameStart + Config<MapConfig>().tickOffset);
    tickImage->Object().SetActive(true);
}

MapStageSlot& AddMapStageSlot(Parent parent)
{
    auto& slot = AddRectWith<MapStageSlot>(parent, "MapStageSlot", Place::Top(slotHeight));
    RectTransform& visual = AddRect(slot, "Visual", Place::Sized(islandSize));
    slot.visual = visual;
    // The waves and the island get an empty sprite here; Show puts in those of the stage.
    slot.wavesImageSlot = AddIcon(visual, Sprite(), Place::Fill(Insets::Sides(-Space::large)));
    slot.longRoads = {AddRoad(visual, "map/road", 1), AddRoad(visual, "map/road", -1)};
    slot.shortRoads = {AddRoad(visual, "map/short-road", 1), AddRoad(visual, "map/short-road", -1)};

    slot.islandImageSlot = AddIcon(visual, Sprite());
    // Each slot has a material of its own, so greying, painting or blinking one island leaves the
    // others as they are.
    slot.islandImageSlot->material = std::make_shared<Material>("ui/island", BlendMode::Alpha);
    slot.interactiveArea = AddRectWith<Button>(visual, "CurrentIsland", Place::Fill());
    slot.rightTrainIcon = AddTrain(visual, 1);
    slot.leftTrainIcon = AddTrain(visual, -1);

    slot.levelNameField = AddLabel(visual, "", Place::At(Anchor::center, {420, 80}, {0, -190}), {TextRole::Heading});
    slot.tickImage = AddIcon(visual, "check", Place::Sized(Vec2(88)));
    slot.starVFX = AddUIParticles(visual, "ui/Stars");
    return slot;
}

} // namespace sawline
