#pragma once

#include "engine/assets/Assets.h"
#include "train/loot/LootHelpers.h"
#include "ui/win/LevelRewardView.h"

namespace sawline {

struct LevelRewardConfig {
    static constexpr auto file = "config/progression/LevelRewardConfig.json";

    std::vector<LootQuantityData> Rewards; // only blueprints, gems, keys and nitro are paid out

    void Validate() const { LootHelpers::RequireOneLinePerType(Rewards, "Rewards"); }
};
BOOST_DESCRIBE_STRUCT(LevelRewardConfig, (), (Rewards))

// Rolls what a won level pays, shows it and credits it.
class LevelRewardController : public Component {
public:
    Ref<SceneObject> rewardViewsParent;
    Template<LevelRewardView> rewardViewPrefab;

    void ClaimReward();

    // Only rolls and shows. What belongs to a feature that the player has not met yet is left out.
    void CreateReward();

private:
    Loot rewards;
};

} // namespace sawline
