/*
 * Derives two lists from the settings: the noise textures in use, rebuilt at each validation, and
 * the brushes on offer, built anew at each call.
 */
#include "devtools/leveleditor/LevelEditorControllerConfig.h"

namespace sawline::Peltwick::TrainLevelEditor {

void LevelEditorControllerConfig::OnValidate()
{
    // Emptied first, or each validation would add the same textures again.
    generateNoiseTextures.clear();
    for (const NoiseTextureArgs& args : noiseTextureArgs)
        if (args.isUsed)
            generateNoiseTextures.insert(generateNoiseTextures.end(), args.textures.begin(), args.textures.end());
    // Raised last, so that listeners find the finished list.
    OnValidated.Raise();
}

std::vector<std::pair<std::string, int>> LevelEditorControllerConfig::GetBrushDropdown() const
{
    std::vector<std::pair<std::string, int>> brushes{
        {"Water", TileId::water}, {"Grass", TileId::grass}, {"Rails", TileId::rails}};
    // Ids follow the position in the list: the third entry gets firstMineable + 2. An empty entry
    // uses up its id too, which keeps the later ones in place.
    int id = TileId::firstMineable;
    for (const IResourceTileArgs& args : resourceTileArgsList) {
        const TileBlueprints& blueprints = Blueprints(args);
        brushes.emplace_back(blueprints.empty() || !blueprints.front() ? "-- Empty --" : blueprints.front()->name,
                             id++);
    }
    return brushes;
}

} // namespace sawline::Peltwick::TrainLevelEditor
