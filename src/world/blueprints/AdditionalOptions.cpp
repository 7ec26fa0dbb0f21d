/*
 * Reads one additional option of a level file and checks its loot table along with it.
 */
#include "world/blueprints/AdditionalOptions.h"

#include "engine/assets/JsonReader.h"
#include "train/loot/InWorldLootPreset.h"

namespace sawline {

void ReadJson(const JsonReader& reader, std::shared_ptr<ITileAdditionalOption>& result)
{
    // An empty object, a second member or another name is refused before the option is read.
    if (reader.Members().size() != 1 || !reader.value.Find("LootOption"))
        reader.Fail("must have the one member \"LootOption\"");
    const auto option = std::make_shared<LootOption>(reader.Member("LootOption").Read<LootOption>());
    InWorldLootPreset::Load(option->preset); // so that a broken table stops the start
    result = option;
}

} // namespace sawline
