#pragma once

#include "engine/assets/Describe.h"

namespace sawline {

struct DifficultyConfig {
    static constexpr auto file = "config/world/DifficultyConfig.json";

    float miningDifficulty = 1.95f; // unless the remote variable "mining_difficulty" gives a usable one
};
BOOST_DESCRIBE_STRUCT(DifficultyConfig, (), (miningDifficulty))

// What the difficulty depends on, beyond the level's own numbers.
struct DifficultyInputs {
    int activeLevel = 1;
    int activeLoop = 1;
    int resolvedLegacyLevel = -1; // where a player with an old save stood; below 1 for everybody else
    float remoteDifficulty = 1;

    static DifficultyInputs Current();
};

// Turns the difficulty into the multipliers of a level's hit points, collectable amounts and prices.
class LevelBalance {
public:
    float constant = 1;
    float k = 1;
    float additionalDifficultyMultiplier = 1; // ramped in over 15 levels for a player with an old save
    float healthMultiplier = 1;
    float collectablesAmountMultiplier = 1;
    float collectablesPriceMultiplier = 1;

    // A remote difficulty that would leave no tiles, or unbreakable ones, gives way to the default.
    void Initialize(DifficultyInputs inputs);

    static float GetLoopDifficulty(int loop);

    float MiningDifficulty() const { return miningDifficulty; }
    float FinalHealthMultiplier() const { return finalHealthMultiplier; }
    float FinalCollectablesAmountMultiplier() const { return finalCollectablesAmountMultiplier; }
    float FinalCollectablesPriceMultiplier() const { return finalCollectablesPriceMultiplier; }

    void Validate() const;

private:
    void UpdateMiningDifficulty(const DifficultyInputs& inputs);
    void UpdateBalance();
    bool IsPlayable() const;

    float miningDifficulty = 1;
    float finalHealthMultiplier = 0;
    float finalCollectablesAmountMultiplier = 0;
    float finalCollectablesPriceMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(LevelBalance, (),
                      (constant, k, additionalDifficultyMultiplier, healthMultiplier, collectablesAmountMultiplier,
                       collectablesPriceMultiplier))

} // namespace sawline
