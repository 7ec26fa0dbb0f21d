#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class TNTBuyStation;

// Hands out the kiosk's pack of TNT, for whichever price the player has chosen in the popup.
class TNTDistributor : public Component {
public:
    static constexpr int tntDistributionAmount = 5;

    explicit TNTDistributor(TNTBuyStation& tntBuyStation);

    void GetTNTForRewardWithOffer();
    void GetTNTForReward();
    void GetTNTForFree();
    void GetTNTForSkipIt();

    // Any choice ends the offer, also an ad that is then closed early.
    void OnGetRequest();

private:
    void GetTNT(std::string source);

    Ref<TNTBuyStation> tntBuyStation;
};

} // namespace sawline
