#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/effects/ParticleSystem.h"
#include "ui/map/MapRoute.h"

namespace sawline {

// One row of the map, which shows another island at every opening.
class MapStageSlot : public Component {
public:
    Ref<RectTransform> visual; // all of it, moved sideways
    Ref<UIImage> islandImageSlot;
    Ref<UIImage> wavesImageSlot;
    Ref<Button> interactiveArea;
    Ref<UIImage> tickImage;
    Ref<Text> levelNameField;
    Ref<UIImage> rightTrainIcon;
    Ref<UIImage> leftTrainIcon;
    // Down to the right, then down to the left.
    std::array<Ref<UIImage>, 2> longRoads;
    std::array<Ref<UIImage>, 2> shortRoads;
    Ref<ParticleSystem> starVFX;

    // Finished levels get a tick, the active one the train, and those to come are grey and have no road.
    void Show(const MapStop& shownStop, int activeLevel);

    // The steps of a level's unlocking: the first two on the finished island, the others on the next.
    void HideTrain();
    Routine BounceTick(std::function<void()> onUnderway);
    Routine DrawRoad(std::function<void()> onNearlyThere);
    Routine PaintIsland(std::function<void()> onMostlyPainted);
    Routine BounceIsland();

private:
    void ShowTick();
    UIImage& Road() const;
    Material& IslandMaterial() const { return *islandImageSlot->material; }

    MapStop stop;
};

MapStageSlot& AddMapStageSlot(Parent parent);

} // namespace sawline
