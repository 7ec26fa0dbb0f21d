#pragma once

#include "fuzz/Field.h"
#include "fuzz/FuzzInput.h"

namespace sawline::fuzz {

// Contents of an input that are no files. The level cache's modules are there as ":TrainState" and so on.
inline constexpr auto picture = ":picture";
inline constexpr auto fieldPlan = ":field";

std::string CacheFileOf(std::string_view moduleName);

// The files that a rich player leaves after that many seconds, and each long-term key that the game looked for in vain.
// So a new key or module is fuzzed without anybody having to list it.
FuzzInput PlayForSeeds(double seconds);

std::vector<FuzzInput> FormatsSeeds(const FuzzInput& played);
std::vector<FuzzInput> LevelCacheSeeds(const FuzzInput& played);
std::vector<FuzzInput> DurabilitySeeds(const FuzzInput& played);
std::vector<FuzzInput> ProgressSeeds(const FuzzInput& played);
std::vector<FuzzInput> LegacySeeds(const FuzzInput& played);
std::vector<FuzzInput> ServicesSeeds(const FuzzInput& played);

} // namespace sawline::fuzz
