#pragma once

#include "core/pools/PoolableVfx.h"
#include "core/pools/ScenePool.h"
#include "engine/assets/Assets.h"

#include <deque>
#include <map>

namespace sawline {

// One kind of effect, whose emitters are in data/effects/pooled under the kind's name.
struct PoolableVfxData {
    VfxType Type = VfxType::Poof;
    VfxSpawnType EmissionType = VfxSpawnType::Default;
    int WarmUpItemsCount = 0;
};
BOOST_DESCRIBE_STRUCT(PoolableVfxData, (), (Type, EmissionType, WarmUpItemsCount))

struct VfxPoolConfig {
    static constexpr auto file = "config/core/VfxPoolConfig.json";

    void Validate() const;

    std::vector<PoolableVfxData> PoolableVfxDatas;
};
BOOST_DESCRIBE_STRUCT(VfxPoolConfig, (), (PoolableVfxDatas))

// Keeps the scene's particle effects for reuse, by kind, under its own object.
class VfxPool : public ScenePool<VfxPool, VfxPool> {
public:
    explicit VfxPool(const VfxPoolConfig& config = Config<VfxPoolConfig>()) : config(config) {}

    // The effect is inactive: the caller places and then activates it. Null, and logged, for an unknown kind.
    PoolableVfx* Get(VfxType type);
    // Parks the effect, unless it is parked already.
    void Add(VfxType type, PoolableVfx& item);

private:
    void WarmUp() override;
    PoolableVfx& SpawnNewItem(const PoolableVfxData& data);

    const VfxPoolConfig& config;
    std::map<VfxType, std::deque<Ref<PoolableVfx>>> allPools;
};

} // namespace sawline
