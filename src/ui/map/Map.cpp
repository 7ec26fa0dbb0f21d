/*
 * Shows the route around the active level on a canvas that is enabled only while the map is up.
 * Open fills the slots, sets the scroll position and starts Appear; Close starts Disappear, which
 * clears up, and the two share one routine slot. An unlock opens the map without touches and plays
 * a chain on the slots: tick, road, paint, bounce, then the caller's callback. BuildMap must have
 * filled the slots before the first frame, when the current island is looked up.
 */
#include "ui/map/Map.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "core/scenes/PauseManager.h"
#include "core/scenes/SceneLoader.h"
#include "engine/canvas/Pointer.h"
#include "engine/platform/Input.h"
#include "progression/levels/LevelTracker.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"
#include "ui/map/MapConfig.h"

namespace sawline {

namespace {

constexpr float transitionTime = 0.1f;
constexpr float restOnNewIsland = 0.9f;

// It reaches beyond the islands, for tall screens and for a pull past the ends.
UIImage& BuildSea(SceneObject& content)
{
    const Place place = Place::Fill(Insets::Sides(0, -Canvas::referenceSize.y));
    auto& sea = AddRectWith<UIImage>(content, "Sea", place, Sprite::Load("map/sea"), ImageMode::Tile);
    // The content is a column with a layout, which would otherwise give the sea a place among the
    // islands.
    sea.GetRect().ignoresLayout = true;
    sea.hidesAllBehind = true;
    return sea;
}

} // namespace

bool Map::IsPassedFirstLoop() const
{
    // With ten stages, level 10 still belongs to the first loop and level 11 does not.
    return unclampedActiveLevel > std::ssize(Config<MapConfig>().stages);
}

int Map::ClampedActiveLevel() const
{
    return SceneLoader::ClampSceneIndex(unclampedActiveLevel);
}

void Map::OpenWithCloseButton()
{
    // Something else holds the pause then, and Close would release it.
    if (PauseManager::Instance->IsPaused)
        return;
    PauseManager::Instance->SetPause(true);
    Open(true, true);
}

void Map::Close()
{
    PauseManager::Instance->SetPause(false);
    closeButton->Object().SetActive(false);
    transition.Restart(*this, Disappear());
}

void Map::Open(bool withCloseButton, bool blockRaycasts)
{
    closeButton->Object().SetActive(false);
    // Has to come before the focus, which depends on the number of visible stops counted here.
    GenerateMap();
    FocusOnActiveLevel();
    canvas->SetEnabled(true);
    transition.Restart(*this, Appear(withCloseButton, blockRaycasts));
}

// Later steps may still be running from an earlier call and would carry on its chain, so they are
// stopped first. Each step has a slot of its own, because it starts the next while it still runs
// and a shared slot would cut it short.
void Map::PlayUnlockNewLevelAnimation(std::function<void()> onComplete)
{
    Open(false, false);
    roadAnimation.Stop();
    paintAnimation.Stop();
    bounceLevelAnimation.Stop();
    onUnlocked = std::move(onComplete);

    MapStageSlot& finished = SlotAboveActive(0);
    finished.HideTrain();
    bounceTickAnimation.Restart(*this, finished.BounceTick([this] { DrawRoad(); }));
}

void Map::OnFirstFrame()
{
    unclampedActiveLevel = LevelTracker::ActiveLevel();
    openButton->OnClick.Subscribe(*this, &Map::OpenWithCloseButton);
    closeButton->OnClick.Subscribe(*this, &Map::Close);
    SlotAboveActive(0).interactiveArea->OnClick.Subscribe(*this, &Map::Close);
}

void Map::OnLateFrame()
{
    if (!hasToFocusOnActiveLevel)
        return;
    const SceneObject* touched = Input::Touches().empty() ? nullptr : Pointer::Selected();
    // The position is set again on each frame until the player touches the chart; after that the
    // scrolling is left to them.
    if (touched && touched->IsInside(scrollRect->Object()))
        hasToFocusOnActiveLevel = false;
    else
        scrollRect->SetNormalizedPosition({0, scrollY});
}

void Map::OnAppPause(bool isPaused)
{
    if (!isPaused && isDisplaying)
        Close();
}

void Map::GenerateMap()
{
    const std::vector<MapStop> route = PlanMapRoute(Config<MapConfig>(), unclampedActiveLevel);
    visibleStagesAmount = static_cast<int>(route.size());
    // At level 1 with two islands per side the route is 3, 2, 1, so the first three slots are
    // shown and the last two hidden.
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index]->Object().SetActive(index < route.size());
        if (index < route.size())
            slots[index]->Show(route[index], unclampedActiveLevel);
    }

    // IsOpened reads this reference, which is set as the map opens and emptied when Disappear
    // ends.
    if (!backgroundImage) {
        backgroundImage = Instantiate(backgroundImagePrefab, scrollRect->content->Object());
        backgroundImage->Object().SetAsFirstSibling();
    }
}

// The middle of the map, or lower during the first levels, which have fewer islands below them.
void Map::FocusOnActiveLevel()
{
    // With two per side, level 1 has no island below it and gives 0, the bottom; level 2 has one
    // and gives 0.25; from level 3 on it is 0.5. Validation keeps perSide above 0 for the
    // division.
    const int perSide = Config<MapConfig>().unclampedStagesPerSide;
    const int below = visibleStagesAmount - 1 - perSide;
    scrollY = 0.5f * static_cast<float>(below) / static_cast<float>(perSide);
    hasToFocusOnActiveLevel = true;
}

MapStageSlot& Map::SlotAboveActive(int levels) const
{
    // Slots run from the top down, so with two per side the active level is at index 2 and the
    // next one at index 1.
    return *slots.at(static_cast<size_t>(Config<MapConfig>().unclampedStagesPerSide - levels));
}

Routine Map::Appear(bool withCloseButton, bool blockRaycasts)
{
    for (float progress : Phase(transitionTime)) {
        Pose(progress);
        co_await NextFrame();
    }
    Pose(1);
    // Touches and the close button wait until the sheet has its full size.
    contentCanvasGroup->blocksTouches = blockRaycasts;
    closeButton->Object().SetActive(withCloseButton);
    isDisplaying = true;
}

Routine Map::Disappear()
{
    for (float progress : Phase(transitionTime)) {
        Pose(1 - progress);
        co_await NextFrame();
    }
    Pose(0);
    if (backgroundImage)
        std::exchange(backgroundImage, nullptr)->Object().Destroy();
    contentCanvasGroup->blocksTouches = false;
    canvas->SetEnabled(false);
    hasToFocusOnActiveLevel = false;
    isDisplaying = false;
}

void Map::Pose(float presence)
{
    // Halfway, the sheet has 0.875 of its size but only 0.125 of its opacity.
    contentCanvasGroup->GetTransform().SetLocalScale({Vec2(VTween::OutCubic(presence)), 1});
    contentCanvasGroup->alpha = VTween::InCubic(presence);
}

void Map::DrawRoad()
{
    roadAnimation.Restart(*this, SlotAboveActive(1).DrawRoad([this] { PaintIsland(); }));
}

void Map::PaintIsland()
{
    const auto bounce = [this] { bounceLevelAnimation.Restart(*this, BounceIsland()); };
    paintAnimation.Restart(*this, SlotAboveActive(1).PaintIsland(bounce));
}

Routine Map::BounceIsland()
{
    co_await SlotAboveActive(1).BounceIsland();
    co_await Seconds(restOnNewIsland);
    if (onUnlocked)
        onUnlocked();
}

Map& BuildMap(SceneObject& parent, const Hud& hud)
{
    const Layer layer = AddLayer(parent, "LevelMap", SortingOrder::levelMap, Starts::Hidden);
    auto& map = layer.object.Add<Map>();
    map.canvas = layer.canvas;
    map.openButton = AddHudButton(hud.map, "Map", "map", Tone::Blue, SfxTypeID::OpenMap);
    map.backgroundImagePrefab = BuildSea;

    auto& sheet = AddRectWith<CanvasGroup>(layer.object, "Sheet", Place::Fill());
    sheet.blocksTouches = false;
    map.contentCanvasGroup = sheet;

    map.scrollRect = AddScrollColumn(sheet, "Chart", Place::Fill(), 0);
    // The route climbs from the bottom, so a short one rests there on a tall screen.
    RectTransform& content = *map.scrollRect->content;
    content.SetPlace(Place::Bottom(0));
    content.Object().Get<LinearLayout>().padding = {.top = 300, .bottom = 160};
    // Two per side make five slots, enough for the longest route that PlanMapRoute gives.
    for (int slot = 0; slot <= 2 * Config<MapConfig>().unclampedStagesPerSide; ++slot)
        map.slots.emplace_back(AddMapStageSlot(content));

    RectTransform& safeArea = AddSafeArea(sheet);
    AddScreenTitle(safeArea, "World Map");
    map.closeButton = AddScreenCloseButton(safeArea);
    return map;
}

} // namespace sawline
