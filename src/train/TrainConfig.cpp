/*
 * Rejects train settings that the motion code cannot work with, naming the offending field.
 */
#include "train/TrainConfig.h"

namespace sawline {

namespace {

constexpr int minWagonsLimit = 5;
constexpr int maxWagonsLimit = 12;
constexpr float minWaveLength = 1;
constexpr float maxWaveLength = 25;
constexpr float minWaveMagnitude = 0.5f;
constexpr float maxWaveMagnitude = 30;

} // namespace

void TrainConfig::Validate() const
{
    // Locomotive::GapBefore divides by a wagon's length, so a length of 0 would break the spacing.
    Require(cargoWagonLength > 0 && weaponWagonLength > 0, "weaponWagonLength", "every wagon must be longer than 0");
    // Locomotive::GetDistanceToWagon starts searching one node back, so the cargo wagon must ride
    // farther behind than that. The defaults give (1 + 1) / 2 + 0.5 = 1.5.
    Require((locomotiveLength + cargoWagonLength) / 2 + distanceBetweenWagons > 1, "distanceBetweenWagons",
            "must keep the cargo wagon more than a node behind the locomotive");
    Require(wagonsLimit >= minWagonsLimit && wagonsLimit <= maxWagonsLimit, "wagonsLimit", "must be 5 to 12");
    Require(waveLength >= minWaveLength && waveLength <= maxWaveLength, "waveLength", "must be 1 to 25");
    Require(waveMagnitude >= minWaveMagnitude && waveMagnitude <= maxWaveMagnitude, "waveMagnitude",
            "must be 0.5 to 30");
}

} // namespace sawline
