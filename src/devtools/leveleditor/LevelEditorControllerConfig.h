#pragma once

#include "devtools/leveleditor/ByteLevelEvaluationDataset.h"
#include "devtools/leveleditor/LevelEditorState.h"
#include "engine/canvas/text/TextStyle.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Event.h"

namespace sawline::Peltwick::TrainLevelEditor {

// Textures go by their file names.
struct NoiseTextureArgs {
    bool isUsed = false;
    std::vector<std::string> textures;
};

// The settings of a level editor.
struct LevelEditorControllerConfig {
    // To be called after an edit.
    void OnValidate();
    Event<> OnValidated;

    std::vector<IResourceTileArgs> GetResourceTileArgsListCopy() const { return resourceTileArgsList; }

    // Each brush's label and tile id.
    std::vector<std::pair<std::string, int>> GetBrushDropdown() const;

    // Painting.
    int mapSize = 100;
    int brushSize = 1;
    std::vector<std::string> brushTextures;
    int brush = TileId::grass;
    int gemLevel = 1;
    bool autoRecalculateGems = false;
    std::vector<IResourceTileArgs> resourceTileArgsList;
    std::shared_ptr<const EnvironmentTileBlueprint> emptinessBlueprint;
    std::shared_ptr<const TrackNodeBlueprint> railBlueprint;
    int centerGrassSize = 10;
    float colorTolerance = 0.1f;
    int maxBufferSize = 20;

    // How the map is shown.
    std::shared_ptr<const Mesh> tileMesh;
    Quat baseTileRotation;
    float heightByLevelFactor = 0;
    std::shared_ptr<Material> tileMaterial1, tileMaterial2, selectedTileMaterial, selectedTileResourceMaterial,
        grassTileMaterial, railsTileMaterial, underResourceTileMaterial, lockedTileMaterial, missingIdTileMaterial;
    Color brushSectionColor;
    TextFormat gemLevelGUIStyle;

    // Counting the polygons that the game's camera would see.
    std::shared_ptr<Material> polygonDebugMaterialSource, polygonDebugMaterialInstanced;
    Vec4 polygonCameraTolerance;
    int maxPolygonCalculatePerFrame = 10;

    // Drafting from noise.
    bool useRandomTexture = false;
    float noiseThreshold = 0.3f;
    std::shared_ptr<ByteLevelEvaluationDataset> levelEvaluationDataset;
    std::vector<NoiseTextureArgs> noiseTextureArgs;
    std::vector<std::string> generateNoiseTextures; // those in use

    // Exporting.
    std::string savePath;
    std::string meshSavePath;
    float platformWaterHeight = -1;
    float platformDepth = -10;
    bool generateBevel = true;
    float bevelSize = 0.2f;
    int bevelSegments = 2;
};

} // namespace sawline::Peltwick::TrainLevelEditor
