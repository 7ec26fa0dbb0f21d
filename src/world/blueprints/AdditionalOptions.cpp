#include "world/blueprints/AdditionalOptions.h"

#include "engine/assets/JsonReader.h"

namespace sawline {

void ReadJson(const JsonReader& reader, std::shared_ptr<ITileAdditionalOption>& result)
{
    if (reader.Members().size() != 1 || !reader.value.Find("LootOption"))
        reader.Fail("must have the one member \"LootOption\"");
    result = std::make_shared<LootOption>(reader.Member("LootOption").Read<LootOption>());
}

} // namespace sawline
