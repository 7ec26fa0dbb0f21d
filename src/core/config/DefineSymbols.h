#pragma once

#include <string_view>

namespace sawline {

// The names of the game's build symbols.
namespace DefineSymbolsRegistry {
inline constexpr std::string_view MigratingBlueprint = "MIGRATING_BLUEPRINT";
inline constexpr std::string_view HidingUnlockedWagonPopup = "HIDING_UNLOCKED_WAGON_POPUP";
inline constexpr std::string_view Bot = "GROMLINE_BOT";
inline constexpr std::string_view PerformanceTestBot = "PERFORMANCE_TEST_BOT";
inline constexpr std::string_view DisableSavesEncryption = "DISABLE_SAVES_ENCRYPTION";
inline constexpr std::string_view AddCoordsInTileGo = "ADD_COORDS_IN_TILE_GO";
inline constexpr std::string_view FastPlayMode = "FAST_PLAY_MODE";
} // namespace DefineSymbolsRegistry

// Build symbols belong to an authoring tool's settings: the running game sees none and can change none.
namespace DefineSymbolsService {

constexpr bool IsSymbolDefined(std::string_view /*symbol*/)
{
    return false;
}
constexpr void AddDefineSymbol(std::string_view /*symbol*/) {}
constexpr void RemoveDefineSymbol(std::string_view /*symbol*/) {}

} // namespace DefineSymbolsService

} // namespace sawline
