#pragma once

#include "core/boot/BootTypes.h"
#include "core/log/LogSystem.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Event.h"

namespace sawline {

// The developers' switches. All are off in the game as it ships.
struct GameConfig {
    static constexpr auto file = "config/GameConfig.json";

    bool AddCheats = false;
    bool AddDebugInfo = false;
    bool AddDebugConsole = false;
    bool AddMediationDebugger = false;
    bool AddAppsflyerDebug = false;
    bool DisableOfflineBlocker = false;
    bool DisableTutorials = false;
    bool DisableUnlockedWagonPopup = false;

    // These mirror build symbols, whatever the file says.
    bool FastPlayMode = false;
    bool DisableSavesEncryption = false;
    bool AddCoordsInTileGo = false;

    std::vector<LogCategory> ActiveLogCategories;
    SystemsBootPreset BootPreset;

    mutable Event<> OnActiveLogCategoriesChanged;

    // For an authoring tool, to call after it has edited a switch.
    void OnActiveLogCategoriesChange();
    void UpdateDebugConsoleState() { UpdateDebugBootCategoryState(); }
    void OnDisableSavesEncryptionChange() const;
    void OnCoordsInTileGoStateChange() const;
    void AddAllLogCategories();
    void ClearLogCategories() { ActiveLogCategories.clear(); }

    // The Debug group boots exactly when the console or any log category is on.
    void UpdateDebugBootCategoryState();
};
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (AddCheats, AddDebugInfo, AddDebugConsole, AddMediationDebugger, AddAppsflyerDebug,
                       DisableOfflineBlocker, DisableTutorials, DisableUnlockedWagonPopup, FastPlayMode,
                       DisableSavesEncryption, AddCoordsInTileGo, ActiveLogCategories, BootPreset))

// Reads the file's members, and then settles those that follow from others.
void ReadJson(const JsonReader& reader, GameConfig& config);

} // namespace sawline
