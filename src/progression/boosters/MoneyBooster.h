#pragma once

#include "progression/boosters/BoosterExtended.h"

#include <queue>
#include <unordered_set>

namespace sawline {

class Locomotive;
class Material;
class ResourceTile;

// Turns the field to gold, which sells for three times as much. A wave spreads that outward from the track, and a
// second one takes it away.
class MoneyBooster : public BoosterExtended {
public:
    explicit MoneyBooster(Locomotive& locomotive);

    bool IsDisplayable() const override;

private:
    void OnFirstFrame() override;

    std::string AnalyticsEvent() const override;
    std::string RewardText() const override;
    void ActivateBooster() override { wave.Restart(*this, Spread(true)); }
    void DeactivateBooster() override { wave.Restart(*this, Spread(false)); }

    void IncreaseSellsCounter() { ++sellsCount; }

    Routine Spread(bool isBoosting);
    void InitResourcesToProcess();
    void ProcessResourcesGroup(bool isBoosting);
    void Reach(Vec2Int cell);
    void Gild(ResourceTile& tile, bool isBoosting) const;

    Ref<Locomotive> locomotive;
    std::shared_ptr<Material> resourceGoldMaterial;
    std::shared_ptr<Material> collectableGoldMaterial;
    int sellsCount = 0;

    RoutineSlot wave;
    std::unordered_set<Vec2Int> processedCoords;
    std::queue<Vec2Int> resourcesToProcess;
};

} // namespace sawline
