/*
 * Carries out those one-click cheats whose work takes more than a line. Each OnClick hands over to
 * a service of the running game, and the sizes and presets are read from CheatsConfig at the
 * click.
 */
#include "devtools/cheats/SimpleCheats.h"

#include "core/grid/GridDirections.h"
#include "devtools/cheats/CheatsConfig.h"
#include "devtools/cheats/UnlockFreeLootboxController.h"
#include "progression/stats/StatModifiersProvider.h"
#include "train/locomotive/Locomotive.h"
#include "ui/win/WinPanelController.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

namespace sawline {

std::string FeatureUnlockerCheat::Label() const
{
    return "Unlock " + ToText(featureType);
}

void GreatDamageCheat::OnClick()
{
    using enum GlobalStatModifier::OperationType;
    // Flipped first, so the operation below follows the new state: the first click increases, the
    // second takes the same multiplier off again.
    isEnabled = !isEnabled;
    StatModifiersProvider::Shared()
        .GetStatModifier(StatType::Damage)
        .ChangeModification(Config<CheatsConfig>().greatMultiplier, ModificationType::AddBaseValuePercent,
                            isEnabled ? Increase : Decrease);
}

WinCheat::WinCheat(WinPanelController& winPanelController)
    : SimpleCheat(CheatType::General), winPanelController(winPanelController)
{
}

void WinCheat::OnClick()
{
    winPanelController->ShowWinPanel();
}

void GetFreeLootboxCheat::OnClick()
{
    UnlockFreeLootboxController::Instance->UnlockFreeLootbox();
}

void InWorldLootCheat::OnClick()
{
    const Locomotive& locomotive = *Locomotive::Instance;
    // The locomotive must stand on a track node, as the node is used without a check.
    const TrackNode& node = *locomotive.ActiveNode();
    const InWorldLootPreset& preset = InWorldLootPreset::Load(Config<CheatsConfig>().inWorldLootPreset);
    // The tile passed along is the one beside that node, to the left of the track's direction.
    cachedLootDropper.DropLoot(locomotive.GetTransform(), 0, preset.GetLootData(ResourceTypeID::WoodenBox),
                               node.grid.Find<ResourceTile>(node.coords + PerpendicularLeft(node.Direction())));
}

} // namespace sawline
