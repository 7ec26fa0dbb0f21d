/*
 * Assembles a level's scene tree under the given root: an environment with sea, island, track and
 * resources, a presentation object beside it, and a camera. The grid creator is handed to the
 * components that follow the grid, and the scenery supplies the colours. One coastline, worked out
 * from the level's config, shapes both sea and island.
 */
#include "world/scenery/Scenery.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "world/level/GridCreator.h"
#include "world/scenery/Coastline.h"
#include "world/scenery/EnviromentVisibilityController.h"
#include "world/scenery/FloorController.h"
#include "world/scenery/Island.h"
#include "world/scenery/LevelScenery.h"
#include "world/scenery/ShadowsController.h"
#include "world/visuals/CollectablesRenderer.h"
#include "world/visuals/ResourceTileVisualAnimator.h"
#include "world/visuals/ResourcesContainer.h"
#include "world/visuals/TrackNodeVisual.h"
#include "world/visuals/TrackPresenter.h"

namespace sawline {

namespace {

Coastline CoastOf(const GridCreatorConfig& level)
{
    // Cells are land unless the level's plan lists them as water.
    CellMap<bool> isLand(level.gridSize, true);
    for (Vec2Int cell : FieldPlan(level).water)
        isLand[cell] = false;
    return Coastline(isLand);
}

void BuildGround(SceneObject& environment, GridCreator& gridCreator, const LevelScenery& scenery)
{
    const Coastline coast = CoastOf(gridCreator.Config());
    BuildSea(environment, coast, scenery);

    auto& floor = environment.AddChildWith<FloorController>("FloorController");
    floor.gridCreator = gridCreator;
    floor.platformRenderer = BuildIsland(environment, coast, scenery);
}

void BuildTrack(SceneObject& environment, GridCreator& gridCreator, const LevelScenery& scenery)
{
    SceneObject& container = environment.AddChild("TrackContainer");
    // The builder holds the scenery by reference, so the scenery must outlive the pool.
    container.Add<TrackNodeVisualPool>(
        [&scenery](SceneObject& parent) -> TrackNodeVisual& { return BuildTrackNodeVisual(parent, scenery.track); });
    container.Add<TrackPresenter>().gridCreator = gridCreator;
}

Camera& BuildCamera(SceneObject& root, const LevelScenery& scenery)
{
    auto& camera = root.AddChildWith<Camera>("Camera");
    camera.lighting = scenery.lighting;
    // The deep water's colour, so that the view beyond the sea plane looks like more sea.
    camera.backgroundColor = scenery.water[1];
    return camera;
}

} // namespace

Scenery BuildScenery(SceneObject& root, GridCreator& gridCreator, const LevelScenery& scenery)
{
    SceneObject& environment = root.AddChild("Environment");
    BuildGround(environment, gridCreator, scenery);
    BuildTrack(environment, gridCreator, scenery);
    environment.AddChildWith<ResourcesContainer>("ResourcesContainer").gridCreator = gridCreator;

    SceneObject& presentation = root.AddChild("Presentation");
    presentation.Add<ShadowsController>().gridCreator = gridCreator;
    presentation.Add<ResourceTileVisualAnimator>();
    auto& collectablesRenderer = presentation.Add<CollectablesRenderer>();
    // Only the environment is listed; the presentation object and the camera stand beside it and
    // are not part of this content.
    presentation.Add<EnviromentVisibilityController>().enviromentContent = {environment};
    // The references point into the tree under root and last no longer than those objects.
    return {environment, collectablesRenderer, BuildCamera(root, scenery)};
}

} // namespace sawline
