#pragma once

#include "engine/assets/JsonValue.h"
#include "engine/scene/Component.h"
#include "targeting/sdks/IAnalyticsSuite.h"

namespace sawline {

// Starts the analytics suite once the consent flow is through, passes events on to it and holds its remote flag.
class FirebaseManager : public Component {
public:
    // Set by InitSingleton, not at creation.
    static inline Ref<FirebaseManager> Instance;

    void Init();
    void InitSingleton();
    void InitModule();

    bool IsInitialized() const { return isInitialized; }
    // False until the suite's remote configuration has been fetched.
    bool IsAdsDisabledRemotely() const { return isAdsDisabledRemotely; }

    // Events wait, in order, until the suite is ready.
    void LogEvent(std::string name, JsonValue::Object parameters = {});
    void LogEvent(std::string name, std::string parameterName, JsonValue value);

private:
    void OnDependenciesChecked(DependencyStatus status);
    void InitializeRemoteConfig();
    void OnRemoteConfigFetched(bool succeeded);

    std::vector<std::pair<std::string, JsonValue::Object>> waitingEvents;
    bool isInitialized = false;
    bool isAdsDisabledRemotely = false;
};

} // namespace sawline
