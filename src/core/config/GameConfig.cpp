/*
 * Keeps the developers' switches consistent with what follows from them: the build symbols and the
 * Debug boot group. Reading the file settles both, and the change handlers do the same after an
 * edit.
 */
#include "core/config/GameConfig.h"

#include "core/config/DefineSymbols.h"
#include "core/helpers/Lists.h"

namespace sawline {

namespace {

void SetSymbol(std::string_view symbol, bool isDefined)
{
    if (isDefined)
        DefineSymbolsService::AddDefineSymbol(symbol);
    else
        DefineSymbolsService::RemoveDefineSymbol(symbol);
}

} // namespace

void GameConfig::OnActiveLogCategoriesChange()
{
    OnActiveLogCategoriesChanged.Raise();
    UpdateDebugBootCategoryState();
}

void GameConfig::OnDisableSavesEncryptionChange() const
{
    SetSymbol(DefineSymbolsRegistry::DisableSavesEncryption, DisableSavesEncryption);
}

void GameConfig::OnCoordsInTileGoStateChange() const
{
    SetSymbol(DefineSymbolsRegistry::AddCoordsInTileGo, AddCoordsInTileGo);
}

void GameConfig::AddAllLogCategories()
{
    // Clearing first keeps categories that were already active from being listed twice.
    ClearLogCategories();
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<LogCategory>>(
        [this](auto category) { ActiveLogCategories.push_back(category.value); });
}

void GameConfig::UpdateDebugBootCategoryState()
{
    // Edits the preset's own list, so a Debug entry written in the file is removed when both the
    // console and the log categories are off.
    if (AddDebugConsole || !ActiveLogCategories.empty())
        AddIfNotExist(BootPreset.BootGroups, BootType::Debug);
    else
        std::erase(BootPreset.BootGroups, BootType::Debug);
}

void ReadJson(const JsonReader& reader, GameConfig& config)
{
    using DefineSymbolsService::IsSymbolDefined;

    // The explicit template argument selects the general reader; a plain call would pick this
    // overload again and recurse without end.
    ReadJson<GameConfig>(reader, config);
    // These must follow the read, to overwrite whatever the file gave for the three switches.
    config.DisableSavesEncryption = IsSymbolDefined(DefineSymbolsRegistry::DisableSavesEncryption);
    config.AddCoordsInTileGo = IsSymbolDefined(DefineSymbolsRegistry::AddCoordsInTileGo);
    config.FastPlayMode = IsSymbolDefined(DefineSymbolsRegistry::FastPlayMode);
    config.UpdateDebugBootCategoryState();
}

} // namespace sawline
