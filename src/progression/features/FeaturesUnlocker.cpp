/*
 * Keeps one saved flag per feature, created on first use, and announces each write. Reads and
 * writes both go through StateOf, so they share the same flag.
 */
#include "progression/features/FeaturesUnlocker.h"

#include "persistence/LongtermValue.h"
#include "progression/features/UnLockableFeaturesRegistry.h"

#include <map>

namespace sawline {

namespace {

LongtermValue<bool>& StateOf(UnLockableFeatureType type)
{
    static std::map<UnLockableFeatureType, LongtermValue<bool>> featureStates;
    const std::string& key = UnLockableFeaturesRegistry::FeaturesSaveKeys.at(type);
    // Builds the value only on a type's first request; later ones get the same object, since map
    // references stay valid as entries are added.
    return featureStates.try_emplace(type, Module::Milestones, key).first->second;
}

} // namespace

bool FeaturesUnlocker::IsUnlocked(UnLockableFeatureType type)
{
    return StateOf(type).Get();
}

void FeaturesUnlocker::UnLock(UnLockableFeatureType type)
{
    ChangeFeatureState(type, true);
}

void FeaturesUnlocker::Lock(UnLockableFeatureType type)
{
    ChangeFeatureState(type, false);
}

void FeaturesUnlocker::ChangeFeatureState(UnLockableFeatureType type, bool unlock)
{
    // Stored before raising, because listeners respond by reading the state again.
    StateOf(type).Set(unlock);
    OnFeatureStateChange.Raise(type);
}

} // namespace sawline
