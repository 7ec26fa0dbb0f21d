#pragma once

#include "engine/scene/Event.h"

#include <boost/describe/enum.hpp>

namespace sawline {

enum class UnLockableFeatureType { None, TNT, Inventory, Nitro };
BOOST_DESCRIBE_ENUM(UnLockableFeatureType, None, TNT, Inventory, Nitro)

// Remembers, across restarts, which of the features that a new player does not see have been opened. `None` stands
// for "no feature needed" in configurations; it has no state, and passing it here throws.
namespace FeaturesUnlocker {

// Raised by every lock and unlock, also one that changes nothing: a prompt to ask again.
inline Event<UnLockableFeatureType> OnFeatureStateChange;

bool IsUnlocked(UnLockableFeatureType type);
void UnLock(UnLockableFeatureType type);
void Lock(UnLockableFeatureType type);
void ChangeFeatureState(UnLockableFeatureType type, bool unlock);

} // namespace FeaturesUnlocker

} // namespace sawline
