#pragma once

#include "fuzz/FuzzInput.h"

namespace sawline::fuzz {

// A group of the game's readers, and what the game then does with what they have read.
struct Target {
    std::string_view name;
    // Sound inputs to start from, made of the files of a game that has been played.
    std::vector<FuzzInput> (*seeds)(const FuzzInput& played);
    // Throws, crashes or hangs on a finding.
    void (*run)(const FuzzInput& input);
    // Then every run needs a process of its own.
    bool startsGame = true;
};

std::span<const Target> Targets();
const Target& TargetNamed(std::string_view name);

// Once in a process, before all else: points the game's services at the inputs' replies, and loads its configuration.
void PrepareTargets();

} // namespace sawline::fuzz
