#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Singleton.h"
#include "world/buildings/BuildingBase.h"

namespace sawline {

class CollectableResource;
class Shredder;
class WagonCargo;

// The building that buys the cargo, when the player lets go of the screen as the cargo wagon passes. It pays at once,
// and takes the next load when it has shredded this one.
class SellingStation : public SceneSingleton<SellingStation, BuildingBase> {
public:
    Ref<Shredder> shredder;

    // While this is on, holding the screen does not hold the cargo back.
    void ChangeCollectablesAutoDropState(bool enable) { isCollectablesAutoDropEnabled = enable; }
    bool IsProcessingResources() const { return shreddingShow.IsRunning(); }

    void LoadCollectableResources(WagonCargo& source);

    // How many coins fly out for that many collectables.
    static int GoldParticlesAmount(int soldCount);

    Event<double> OnResoucesSold; // with the income

private:
    // One load, valued before the Income stat.
    struct Load {
        int count = 0;
        double price = 0;
        double highlightedTotalPrice = 0;
        OrderedMap<double, double> uniquePricesComulative; // the value of all the rest, by unit price
        std::shared_ptr<CollectableResource> last;

        void Add(const std::shared_ptr<CollectableResource>& collectable);
    };

    const std::type_info& InteractionSenderType() const override;
    void HandleOnTriggerEnter(BaseTrackUser& rider, bool isFirst) override;
    void HandleOnTriggerStay(BaseTrackUser& rider) override;
    void HandleOnTriggerExit(BaseTrackUser& rider, bool isLast) override;

    Load Unload(WagonCargo& source);
    void SellResources(double income);

    Routine ShowSale(Load load, double income);
    void SpawnGoldParticles(int soldCount, double income); // only a show: the coins are paid already
    void GenerateFloatingText(const Load& load) const;

    bool isCollectablesAutoDropEnabled = false;
    RoutineSlot shreddingShow;
};

// The station looks for its place westwards from a cell inside the loop.
SellingStation& BuildSellingStation(SceneObject& parent, Vec2Int insideCell);

} // namespace sawline
