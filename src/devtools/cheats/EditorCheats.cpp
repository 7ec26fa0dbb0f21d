/*
 * Offers shortcuts for testing: one strips a level of its resource tiles, the others give
 * attributes in bulk.
 */
#include "devtools/cheats/EditorCheats.h"

#include "engine/scene/Scenes.h"
#include "progression/attributes/system/AttributeSystem.h"
#include "world/expansion/GridUpdater.h"
#include "world/grid/GridGeneric.h"
#include "world/tiles/ResourceTile.h"

namespace sawline {

void EditorCheats::ClearLevel()
{
    GridUpdater& updater = *Ref<GridUpdater>(Scenes::FindFirst<GridUpdater>(Search::All));
    // The updater is switched off before the tiles change, and this method leaves it off.
    updater.Object().SetActive(false);
    GridGeneric& grid = updater.Grid();
    // Only resource tiles are replaced; track and other tiles stay.
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            if (grid.Find<ResourceTile>({x, y}))
                grid.Place<EmptyTile>({x, y});
}

void BotAttributeCheat::Setup() const
{
    // Each call adds the whole amount again; zero or less adds nothing.
    for (int i = 0; i < amount; ++i)
        AttributeSystem::Instance->AddAttribute(*attributeConfig);
}

void BotAttributesController::SetupBotAttributes() const
{
    for (const BotAttributeCheat& cheat : botAttributeCheats)
        cheat.Setup();
}

} // namespace sawline
