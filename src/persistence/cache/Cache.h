#pragma once

#include "persistence/cache/CacheModules.h"
#include "persistence/cache/ModulesContainer.h"

namespace sawline {

// The saved state of the level being played. Every save starts from an empty one, and a loaded one lasts only while
// the scene starts.
class Cache : public ModulesContainer {
public:
    Modules::Inventory inventory;
    TrainState trainState;
    EconomyState economyState;
    EnvironmentState environmentState;

    // A damaged or edited file can hold any number. This brings each to the nearest that a level can be built from.
    void ClampValues();

private:
    std::span<const Slot> Slots() const override;
};

} // namespace sawline
