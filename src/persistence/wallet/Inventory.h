#pragma once

#include "core/helpers/SharedAsset.h"
#include "persistence/Receivers.h"
#include "persistence/wallet/BlueprintsSaveableData.h"
#include "persistence/wallet/FrequentLongtermCounterFloat.h"
#include "persistence/wallet/GenericCounterDouble.h"
#include "persistence/wallet/ItemDataWrapper.h"
#include "persistence/wallet/LongtermGenericCounterInt.h"

namespace sawline {

// The player's wallet. Coins belong to the level being played; everything else is kept for good.
class Inventory final : public SharedAsset<Inventory>,
                        public Tracked,
                        public IOrderable,
                        public ILongtermInitializationReceiver,
                        public ICacheInitializationReceiver,
                        public ILongtermDeinitializationReceiver,
                        public ICacheDeinitializationReceiver {
public:
    GenericCounterDouble coins;

    // These save themselves at every change.
    LongtermGenericCounterInt tnt{"TNTCount", "tnt", true};
    LongtermGenericCounterInt skipits{"SkipitsCount", "skipits", true};
    LongtermGenericCounterInt gems{"GemsCount", "gems", true};
    LongtermGenericCounterInt lootboxKeys{"LootboxKeyCount", "lootboxKey", true};

    // These are loaded when a level starts, and written with every save.
    FrequentLongtermCounterFloat nitroFuel{"NitroFuel", "fuel", true};
    BlueprintsSaveableData blueprints;
    ItemDataWrapper itemsDataWrapper;

    void OnInitialize() override;
    void OnInitialize(const Cache* cache) override;
    void OnDeinitialize() override;
    void OnDeinitialize(Cache& cache) override;
};

} // namespace sawline
