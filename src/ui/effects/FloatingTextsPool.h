#pragma once

#include "core/pools/ScenePool.h"
#include "engine/assets/Assets.h"
#include "engine/math/Gradient.h"
#include "ui/effects/FloatingText.h"

namespace sawline {

struct FloatingTextsConfig {
    static constexpr auto file = "config/ui/FloatingTextsConfig.json";

    int warmUpItemsCount = 0;
    OrderedMap<FloatingTextType, FloatingTextStyle> floatingTextPrefabs;
    Gradient outlineColorGradation;
};
BOOST_DESCRIBE_STRUCT(FloatingTextsConfig, (), (warmUpItemsCount, floatingTextPrefabs, outlineColorGradation))

// Keeps the floating texts for reuse, by type.
class FloatingTextsPool : public ScenePool<FloatingTextsPool, FloatingTextsPool> {
public:
    // Null, and logged, for a type without a style.
    FloatingText* Get(FloatingTextType type);
    void Add(FloatingText& item);

private:
    void WarmUp() override;
    FloatingText& SpawnNewItem(FloatingTextType type, const FloatingTextStyle& style);

    std::map<FloatingTextType, std::deque<Ref<FloatingText>>> allPools;
};

} // namespace sawline
