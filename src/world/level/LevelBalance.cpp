/*
 * Works out how hard and how rich a level is from the player's progress and a difficulty factor.
 * Initialize first combines these into the mining difficulty, from which UpdateBalance derives the
 * three final multipliers, so the two steps cannot be swapped.
 */
#include "world/level/LevelBalance.h"

#include "engine/assets/Assets.h"
#include "persistence/legacy/MigrationHandlerLegacy.h"
#include "progression/levels/LevelTracker.h"
#include "targeting/remote/KestrixSetup.h"

namespace sawline {

namespace {

constexpr float legacyRampLevels = 15;

bool IsFiniteAndPositive(float value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

DifficultyInputs DifficultyInputs::Current()
{
    return {.activeLevel = LevelTracker::ActiveLevel(),
            .activeLoop = LevelTracker::ActiveLoop(),
            .resolvedLegacyLevel = MigrationHandlerLegacy::ResolvedMetaState(),
            .remoteDifficulty = KestrixSetup::miningDifficulty ? KestrixSetup::miningDifficulty->Value()
                                                               : Config<DifficultyConfig>().miningDifficulty};
}

void LevelBalance::Initialize(DifficultyInputs inputs)
{
    // The configured factor is the last one tried, so its result stays even if it is not playable
    // either.
    for (float remoteDifficulty : {inputs.remoteDifficulty, Config<DifficultyConfig>().miningDifficulty}) {
        inputs.remoteDifficulty = remoteDifficulty;
        UpdateMiningDifficulty(inputs);
        UpdateBalance();
        if (IsPlayable())
            return;
    }
}

float LevelBalance::GetLoopDifficulty(int loop)
{
    if (loop > 1200)
        return 1450;
    // The rate applies to all loops passed, not just to those beyond the step: loop 180 gives 6 *
    // 179 + 1 = 1075, loop 181 gives 12 * 180 + 1 = 2161.
    const float growth = loop <= 180 ? 6 : loop <= 720 ? 12 : 18;
    return growth * static_cast<float>(loop - 1) + 1;
}

void LevelBalance::Validate() const
{
    LevelBalance firstLoop = *this;
    firstLoop.Initialize({.remoteDifficulty = Config<DifficultyConfig>().miningDifficulty});
    Require(firstLoop.IsPlayable(), "healthMultiplier", "together with the other factors must give hit points above 0");
}

void LevelBalance::UpdateMiningDifficulty(const DifficultyInputs& inputs)
{
    float extra = additionalDifficultyMultiplier;
    // With an extra factor of 2, a player three levels past the old save gets Lerp(1, 2, 3 / 15) =
    // 1.2.
    if (inputs.resolvedLegacyLevel >= 1)
        extra =
            Lerp(1.0f, extra, static_cast<float>(inputs.activeLevel - inputs.resolvedLegacyLevel) / legacyRampLevels);
    miningDifficulty = extra * (GetLoopDifficulty(inputs.activeLoop) * inputs.remoteDifficulty);
}

void LevelBalance::UpdateBalance()
{
    // Solves constant + k * final = miningDifficulty * (constant + k * healthMultiplier) for the
    // final multiplier. With constant, k and healthMultiplier at 1, a difficulty of 2 gives 3, and
    // 0.5 gives 0, which IsPlayable rejects.
    const float koefBaseTimeChange = (constant + k * healthMultiplier) / (constant + k);
    const float scaled = miningDifficulty * koefBaseTimeChange;
    finalHealthMultiplier = scaled - constant * (1 - scaled) / k;
    finalCollectablesAmountMultiplier = miningDifficulty * collectablesAmountMultiplier;
    finalCollectablesPriceMultiplier = collectablesPriceMultiplier / miningDifficulty;
}

bool LevelBalance::IsPlayable() const
{
    return IsFiniteAndPositive(miningDifficulty) && IsFiniteAndPositive(finalHealthMultiplier);
}

} // namespace sawline
