/*
 * Packs an item's rarity, equip state and level into one number and back. The shifts and masks are
 * part of the save format, so changing them would misread existing saves.
 */
#include "persistence/wallet/ItemData.h"

namespace sawline {

namespace {

struct BitField {
    int shift;
    int mask;

    // Bits beyond the mask are cut off: a level of 64 would become 0. The highest level, 50, fits.
    int Pack(int value) const { return (value & mask) << shift; }
    int Unpack(int packed) const { return packed >> shift & mask; }
};

constexpr BitField rarityBits{0, 7};
constexpr BitField equipStateBits{3, 3};
constexpr BitField levelBits{5, 63};

} // namespace

ItemData::ItemData(sawline::ItemRarity rarity, int level, int equipSlotIndex, int id)
    : ItemRarity(rarity), ItemID(id), ItemLevel(level == 0 ? 1 : level), EquipState(equipSlotIndex)
{
}

int ItemData::CompressedData() const
{
    // A Rare item (2) in no slot (2) at level 10 gives 2 + 16 + 320 = 338.
    return rarityBits.Pack(static_cast<int>(ItemRarity)) | equipStateBits.Pack(EquipState) | levelBits.Pack(ItemLevel);
}

void ItemData::SetCompressedData(int packed)
{
    // Nothing is checked here: the bits can yield a rarity of 5 to 7 or a level of 0.
    ItemRarity = static_cast<sawline::ItemRarity>(rarityBits.Unpack(packed));
    EquipState = equipStateBits.Unpack(packed);
    ItemLevel = levelBits.Unpack(packed);
}

JsonValue ItemData::ToJson() const
{
    return JsonValue::Object{{"i", ItemID}, {"d", CompressedData()}};
}

void ReadJson(const JsonReader& reader, ItemData& data)
{
    data.ItemID = reader.Member("i").Read<int>();
    data.SetCompressedData(reader.Member("d").Read<int>());
}

} // namespace sawline
