#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Paces the offers of all boosters: only a few buttons at once, and a random pause after each new one.
class BoostersStateKeeper : public Component {
public:
    bool IsReceivingBooster = false;       // an ad has been asked for and is not up yet
    bool isBoosterTutorialEnabled = false; // suspends all offers

    bool IsOfferStateAvailable() const;
    void OnBoosterEnterOfferState();

    void OnShowBooster() { ++visibleBoostersAmount; }
    void OnHideBooster() { visibleBoostersAmount = std::max(visibleBoostersAmount - 1, 0); }

private:
    void OnFirstFrame() override;
    void OnRewardedHandleDisplay() { IsReceivingBooster = false; }

    int visibleBoostersAmount = 0;
    std::optional<float> lastOfferTime;
    float currentOfferDelay = 0;
};

} // namespace sawline
