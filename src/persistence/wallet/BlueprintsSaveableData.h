#pragma once

#include "engine/assets/JsonReader.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

struct BlueprintsConfigsContainer;

struct Blueprint {
    ItemType type = ItemType::Outfit;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(Blueprint, (), (type, amount))

// The player's blueprints, one counter to a category. It is stored as {"b":[{"type":0,"amount":3},...]}.
struct BlueprintsSaveableData {
    BlueprintsSaveableData() = default;
    // An empty counter for every category.
    explicit BlueprintsSaveableData(const BlueprintsConfigsContainer& configs);

    int GetBlueprintCount(ItemType type) const;
    // Whether the category has a counter. A save from before the category was added lacks it.
    bool CheckBlueprint(ItemType type) const;
    void CreateBlueprint(ItemType type) { blueprints.push_back({type, 0}); }

    // Increasing creates a missing counter. Decreasing has no lower bound: the caller checks the price.
    void IncreaseBlueprintsAmount(ItemType type, int amount);
    void DecreaseBlueprintsAmount(ItemType type, int amount);

    JsonValue ToJson() const;

    std::vector<Blueprint> blueprints;
};

void ReadJson(const JsonReader& reader, BlueprintsSaveableData& data);

} // namespace sawline
