/*
 * Finds kinds of items by ID, by name or at random within a type, and checks the list for what
 * these lookups rely on. They hand out pointers and references into ItemStaticDatas, which hold
 * only as long as that vector is not changed.
 */
#include "items/model/ItemConfigCatalog.h"

#include "core/helpers/RandomPicks.h"
#include "engine/platform/Log.h"
#include "persistence/wallet/BlueprintsConfigsContainer.h"

#include <fmt/core.h>

namespace sawline {

const ItemConfig* ItemConfigCatalog::GetItemConfigByID(int id) const
{
    const auto found = std::ranges::find(ItemStaticDatas, id, &ItemConfig::itemID);
    if (found != ItemStaticDatas.end())
        return &*found;
    if (isDebugable)
        Log::Message(fmt::format("Item With ID:{0} doesn`t exist!", id));
    return nullptr;
}

const ItemConfig& ItemConfigCatalog::GetItemConfigByIndex(ItemNames name) const
{
    // The enum value is the index, so reordering the list changes what a name means. An index past
    // the end throws.
    return ItemStaticDatas.at(static_cast<size_t>(name));
}

const ItemConfig& ItemConfigCatalog::GetRandomItemConfig(ItemType type) const
{
    std::vector<const ItemConfig*> ofType;
    for (const ItemConfig& config : ItemStaticDatas)
        if (config.itemType == type)
            ofType.push_back(&config);
    // The result is dereferenced unchecked, so the type needs at least one kind. Validate ensures
    // this for the types that have blueprints.
    return *GetRandomValue(ofType);
}

void ItemConfigCatalog::Validate() const
{
    constexpr size_t namedKinds = boost::mp11::mp_size<boost::describe::describe_enumerators<ItemNames>>::value;
    Require(ItemStaticDatas.size() >= namedKinds, "ItemStaticDatas", "needs a kind for each of the ItemNames");
    for (const ItemConfig& config : ItemStaticDatas) {
        // The lookup returns the first kind with the ID, so the second of two duplicates gets
        // another address than its own and fails.
        Require(GetItemConfigByID(config.itemID) == &config, "ItemStaticDatas",
                fmt::format("the ID {0} is given twice", config.itemID));
        Require(config.itemID <= maxID, "maxID", fmt::format("is below the ID {0}", config.itemID));
    }
    for (const BlueprintConfig& category : Config<BlueprintsConfigsContainer>().blueprintsConfigs)
        Require(std::ranges::count(ItemStaticDatas, category.Type, &ItemConfig::itemType) > 0, "ItemStaticDatas",
                "needs a kind of the type " + ToText(category.Type));
}

} // namespace sawline
