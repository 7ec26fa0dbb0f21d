/*
 * Adds up to three debugging aids below the level's root, each behind a switch of its own. The
 * panel's switch is in GameConfig, the other two are in DebugOverlaysConfig.
 */
#include "devtools/overlays/DebugOverlays.h"

#include "core/config/GameConfig.h"
#include "devtools/overlays/DebugInfoPanel.h"
#include "devtools/overlays/ResourceRemover.h"
#include "devtools/overlays/TrackDirectionDrawer.h"
#include "engine/assets/Assets.h"
#include "world/level/GridCreator.h"

namespace sawline {

void BuildDebugOverlays(SceneObject& root, GridCreator& gridCreator)
{
    const auto& config = Config<DebugOverlaysConfig>();
    if (Config<GameConfig>().AddDebugInfo)
        BuildDebugInfoPanel(root, gridCreator);
    // The grid creator is handed over right after the child is made, as the component needs it
    // from its first frame on.
    if (config.addResourceRemover)
        root.AddChildWith<ResourceRemover>("ResourceRemover").gridCreator = gridCreator;
    if (config.addTrackDirectionDrawer)
        root.AddChildWith<TrackDirectionDrawer>("TrackDirectionDrawer").gridCreator = gridCreator;
}

} // namespace sawline
