/*
 * Holds the constants, settings and scene references that a level editor works from, and has no
 * behaviour of its own. The config is shared, while cameras and texts are referred to in the
 * scene.
 */
#pragma once

#include "devtools/leveleditor/LevelEditorControllerConfig.h"
#include "devtools/leveleditor/ResourceCountUiController.h"
#include "devtools/toolkit/SceneViewCameraController.h"

namespace sawline::Peltwick::TrainLevelEditor {

// What the scene of a level editor is wired from. The editing itself is left to such a tool.
class LevelEditorController : public Component {
public:
    // Steps to the cells that share an edge with a cell.
    static constexpr std::array<Vec2Int, 4> NeighborCoords4{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    // The edge neighbours come first, in the same order as above, and the diagonals follow.
    static constexpr std::array<Vec2Int, 8> NeighborCoords8{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

    // A longer path stands before any path that it begins with, as "Save/As/New" does before
    // "Save/As", so a search by prefix from the front meets the most specific one first.
    static constexpr std::array menuPaths{
        "Load/Load/GridCreator/Settings", "Load/Load/GridCreator", "Load/Load/LevelEditor", "Load/Texture", "Load/Load",
        "Generate/LikeDislike",           "Save/As/Existing",      "Save/As/New",           "Save/As"};

    std::shared_ptr<LevelEditorControllerConfig> config;
    int newMapSize = 100;
    int resourceLayersAmount = 0;

    // Files, by name.
    std::string gridCreatorConfigToLoad;
    std::string gridCreatorConfigToExport;
    std::string newGridConfigName;
    std::string tilesTexture;
    std::string idsTexture;

    Ref<SceneViewCameraController> cameraController;
    Ref<Camera> brushPreviewCamera;
    int brushPreviewLayer = 0;
    Ref<ResourceCountUiController> countUi;

    Ref<Camera> polygonDebugCamera;
    Ref<SceneObject> polygonDebugUiContainer;
    Ref<Text> polygonCountUi;
    Ref<Text> minPolygonCountUi;
    Ref<Text> maxPolygonCountUi;
};

} // namespace sawline::Peltwick::TrainLevelEditor
