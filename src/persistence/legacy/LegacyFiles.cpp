#include "persistence/legacy/LegacyFiles.h"

#include "engine/math/Math.h"
#include "engine/platform/Platform.h"
#include "persistence/LongtermStore.h"
#include "persistence/cache/Cache.h"
#include "persistence/legacy/LegacyRecords.h"

namespace sawline::Legacy {

namespace {

// The sides of the levels' square grids.
constexpr std::array levelSizes{61, 63, 65, 70, 73, 77, 80, 83, 87, 90, 90, 93, 93, 95, 95};
constexpr int levelCount = levelSizes.size();
constexpr Pixel voidColor{0, 0, 0, 0};

// A late level's load is worth more than an int holds.
CollectablesOnTrack Sum(const std::vector<CollectabesGroupData>& groups)
{
    double count = 0;
    double totalPrice = 0;
    for (const auto& [price, size] : groups) {
        count += size;
        totalPrice += static_cast<double>(price) * size;
    }
    return {.count = TruncateToInt(count), .totalPrice = totalPrice};
}

void Migrate(Cache& cache, const WalletData& data)
{
    cache.inventory.coins = data.currency;
}

void Migrate(Cache& cache, const CollectabesData& data)
{
    cache.environmentState.collectablesOnTrack = Sum(data.Items);
}

void Migrate(Cache& cache, const UpgradesData& data)
{
    cache.economyState.trainUpgradePricesState = {data.addWagonPriceLevel, data.mergeWagonsPriceLevel,
                                                  data.increaseSpeedPriceLevel, data.increaseCapacityPriceLevel};
}

void Migrate(Cache& cache, const TrainMovementData& data)
{
    cache.trainState.maxSpeedLevel = data.maxSpeedLevel;
}

void Migrate(Cache& cache, const LocomotiveData& data)
{
    const CollectablesOnTrack load = Sum(data.wagonCargoData.collectablePriceGroups);
    cache.trainState.cargoWagonState = {data.wagonCargoData.pileCapacityLevel, load.count, load.totalPrice};
    for (const WagonWeaponData& wagon : data.wagonWeaponDatas)
        cache.trainState.weaponWagonsState.levels.push_back(wagon.level);
}

void Migrate(Cache& cache, const ResourcesData& data)
{
    const int side = levelSizes.at(ActiveLevel() - size_t{1});
    Image map(side, side, voidColor);
    for (const auto& [coords, hp, hpMax] : *data.Items) {
        const int64_t index = coords.x + int64_t{coords.y} * side;
        if (index < 0 || index >= std::ssize(map.Pixels()))
            throw DataError("A tile lies outside the level");
        const float durability = static_cast<float>(hp) / static_cast<float>(hpMax);
        map.Pixels()[index].a = static_cast<uint8_t>(TruncateToInt(durability * 255));
    }
    cache.environmentState.durabilityDistributionMap = SerializableTexture2D(map);
}

// Whether the file was there and its handler could use it.
template<class Record>
bool TryImport(const auto& handler)
{
    try {
        handler(FromJson<Record>(JsonValue::Parse(Platform::Files().Read(Record::path))));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template<class... Records>
bool TryImportAll(Cache& cache)
{
    return (TryImport<Records>([&](const Records& data) { Migrate(cache, data); }) && ...);
}

} // namespace

int ActiveLevel()
{
    const int level = LongtermStore::GetInt(Module::UserMetrics, "activeLevel", 1);
    return level <= levelCount ? level : (level - 1) % levelCount + 1;
}

void ImportTntFile()
{
    TryImport<TNTData>(
        [](const TNTData& data) { LongtermStore::SetInt(Module::Inventory, "TNTCount", data.tntCount); });
}

void ImportCacheFiles()
{
    Cache cache;
    if (TryImportAll<WalletData, CollectabesData, UpgradesData, TrainMovementData, LocomotiveData, ResourcesData>(
            cache))
        FilesProcessor::SaveCache(cache, CacheType::Main);
}

} // namespace sawline::Legacy
