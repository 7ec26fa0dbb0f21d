/*
 * Describes a gem-priced bundle as data: its price, its contents and how they are put into words.
 * The rules in Validate are what the code that reads the first entry relies on.
 */
#pragma once

#include "engine/assets/Describe.h"
#include "train/loot/LootType.h"

namespace sawline {

struct CustomProductContentData {
    LootType Type = LootType::Gold;
    int Quantity = 0;
};
// A field that is missing from this list is invisible to code that goes by the description.
BOOST_DESCRIBE_STRUCT(CustomProductContentData, (), (Type, Quantity))

// A bundle that the shop sells for gems.
struct CustomProductConfig {
    // Counts entries, not types: two entries of gold are not uniform.
    bool IsUniformContent() const { return Content.size() == 1; }
    // Needs at least one entry, and tells of the first alone. A quantity of 30 with the postfix "
    // pcs" reads "30 pcs".
    std::string GetContentAsText() const { return std::to_string(Content.front().Quantity) + displayingContentPostfix; }

    void Validate() const
    {
        Require(!Content.empty(), "Content", "needs an entry");
        for (const CustomProductContentData& entry : Content)
            Require(entry.Type != LootType::Diamond && entry.Type != LootType::Blueprint, "Content",
                    "cannot hold diamonds or blueprints, which the shop does not credit");
    }

    int Cost = 0;
    // If false, the card's label keeps the empty text it was built with.
    bool CanDisplayContentAsText = true;
    std::string displayingContentPostfix;
    std::string AnalyticsObtainingPlacementName; // also the name of its button
    std::vector<CustomProductContentData> Content;
};
BOOST_DESCRIBE_STRUCT(CustomProductConfig, (),
                      (Cost, CanDisplayContentAsText, displayingContentPostfix, AnalyticsObtainingPlacementName,
                       Content))

} // namespace sawline
