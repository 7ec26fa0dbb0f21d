/*
 * Keeps the counters in a plain vector and finds them by a linear search for their type. A counter
 * comes from the configs, from a save or from the first gain in its category.
 */
#include "persistence/wallet/BlueprintsSaveableData.h"

#include "core/helpers/SavedCount.h"
#include "engine/assets/JsonWriter.h"
#include "persistence/wallet/BlueprintsConfigsContainer.h"

namespace sawline {

namespace {

constexpr auto listMember = "b";

// A template, so that const and non-const methods share it. The pointer it returns leads into the
// vector and holds only until a counter is added.
auto* FindCounter(auto& blueprints, ItemType type)
{
    const auto found = std::ranges::find(blueprints, type, &Blueprint::type);
    return found == blueprints.end() ? nullptr : &*found;
}

} // namespace

BlueprintsSaveableData::BlueprintsSaveableData(const BlueprintsConfigsContainer& configs)
{
    for (const BlueprintConfig& config : configs.blueprintsConfigs)
        CreateBlueprint(config.Type);
}

int BlueprintsSaveableData::GetBlueprintCount(ItemType type) const
{
    const Blueprint* counter = FindCounter(blueprints, type);
    return counter ? counter->amount : 0;
}

bool BlueprintsSaveableData::CheckBlueprint(ItemType type) const
{
    return FindCounter(blueprints, type) != nullptr;
}

void BlueprintsSaveableData::IncreaseBlueprintsAmount(ItemType type, int amount)
{
    if (!CheckBlueprint(type))
        CreateBlueprint(type);
    // Searched for only now, because creating a counter may move the others. After the check above
    // the result cannot be null.
    FindCounter(blueprints, type)->amount += amount;
}

void BlueprintsSaveableData::DecreaseBlueprintsAmount(ItemType type, int amount)
{
    if (Blueprint* counter = FindCounter(blueprints, type))
        counter->amount -= amount;
}

JsonValue BlueprintsSaveableData::ToJson() const
{
    // The qualified name is needed: a plain ToJson would find this method and not the function for
    // lists.
    return JsonValue::Object{{listMember, sawline::ToJson(blueprints)}};
}

void ReadJson(const JsonReader& reader, BlueprintsSaveableData& data)
{
    ReadJson(reader.Member(listMember), data.blueprints);
    for (Blueprint& blueprint : data.blueprints)
        blueprint.amount = SavedCount(blueprint.amount);
}

} // namespace sawline
