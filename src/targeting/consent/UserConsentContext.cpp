/*
 * Keeps a given answer as 1 and deletes the key of a withdrawn one, so a withdrawal and a question
 * never answered look alike.
 */
#include "targeting/consent/UserConsentContext.h"

#include "engine/platform/Platform.h"

namespace sawline {

bool StoredConsent::Exists() const
{
    return Platform::Prefs().HasKey(key);
}

bool StoredConsent::IsGiven() const
{
    return Platform::Prefs().GetInt(key) > 0;
}

void StoredConsent::Set(bool isGiven) const
{
    if (isGiven)
        Platform::Prefs().SetInt(key, 1);
    else
        Platform::Prefs().DeleteKey(key);
    Platform::Prefs().Save();
}

} // namespace sawline
