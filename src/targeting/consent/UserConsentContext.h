#pragma once

#include "targeting/sdks/IConsentSdk.h"

#include <optional>

namespace sawline {

// An answer of the player that is kept in the preferences, and reaches the disk at once.
struct StoredConsent {
    const char* key;

    bool Exists() const;
    bool IsGiven() const;
    // Withdrawing it deletes the key.
    void Set(bool isGiven) const;
};

// What the steps of the consent flow know so far.
struct UserConsentContext {
    static constexpr StoredConsent Gdpr{"cons"};
    static constexpr StoredConsent Att{"consatt"};
    static constexpr StoredConsent Cmp{"conscmp"};

    std::optional<ConsentReadyStatus> CmpReadyStatus;
    std::vector<ServiceConsent> CmpConsents;
    bool CmpInitializationError = false;

    // In this run.
    bool WasGdprShown = false;
    bool WasCmpShown = false;
};

} // namespace sawline
