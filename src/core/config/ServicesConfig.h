#pragma once

#include "engine/assets/Assets.h"

namespace sawline {

enum class ReachabilitySource { Online, Offline, System };
BOOST_DESCRIBE_ENUM(ReachabilitySource, Online, Offline, System)

struct NetworkSettings {
    ReachabilitySource reachability = ReachabilitySource::Online;
    std::string timeUrl;
    std::string primaryUrl;       // the game's own server
    std::string primaryPublicKey; // its RSA key: DER, in hexadecimal
    std::string fallbackUrl;      // a large public site
};
// The description names its members by hand: a field added to the struct but not to this list
// stays invisible to reflection. The same holds for the other structs here.
BOOST_DESCRIBE_STRUCT(NetworkSettings, (), (reachability, timeUrl, primaryUrl, primaryPublicKey, fallbackUrl))

// The settings of the remote-configuration service.
struct KXSettingsSO {
    // A constant of the type and not a setting, so it is absent from the description below.
    static constexpr size_t stateKeyLength = 8;

    std::string AppName;
    std::string ApiToken;
    std::string URL;
    float RequestTimeout = 0; // seconds
    int SessionTimeout = 0;
    bool FPSCounting = false;
    bool EnableInEditor = false;
    bool DebugMode = false;
    std::string StateKey; // scrambles the state files

    // Only declared here, because its body needs the complete ServicesConfig, which in turn
    // contains this struct.
    static const KXSettingsSO& Settings();
    // The size counts bytes and not characters, so a key with letters outside ASCII reaches 8 with
    // fewer characters.
    void Validate() const { Require(StateKey.size() == stateKeyLength, "StateKey", "must be 8 bytes long"); }
};
BOOST_DESCRIBE_STRUCT(KXSettingsSO, (),
                      (AppName, ApiToken, URL, RequestTimeout, SessionTimeout, FPSCounting, EnableInEditor, DebugMode,
                       StateKey))

struct AttributionSettings {
    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    std::string macOSAppID;
    bool isDebug = false;
    bool getConversionData = false;
};
BOOST_DESCRIBE_STRUCT(AttributionSettings, (), (devKey, appID, UWPAppID, macOSAppID, isDebug, getConversionData))

struct AdUnits {
    std::string interstitial;
    std::string rewarded;
};
BOOST_DESCRIBE_STRUCT(AdUnits, (), (interstitial, rewarded))

struct OutboundLinks {
    std::string storePage;
    std::string chatInvite;
    std::string terms;
    std::string privacy;
};
BOOST_DESCRIBE_STRUCT(OutboundLinks, (), (storePage, chatInvite, terms, privacy))

// Where the performance test sends its results.
struct ChatBotSettings {
    std::string url;
    std::string token;
    std::string chatId;
};
BOOST_DESCRIBE_STRUCT(ChatBotSettings, (), (url, token, chatId))

// What the local stand-ins answer.
struct StandInSettings {
    // An open JSON object: unlike the other settings, the names and value types in it are not
    // fixed by this struct.
    JsonValue::Object variables;
    std::string cohort;
    std::string countryCode;
    std::string experimentId;
    bool isAdsDisabledRemotely = false;
    float rewardedAdSeconds = 0;
    double adRevenue = 0;
    size_t analyticsLogBytes = 0;
};
BOOST_DESCRIBE_STRUCT(StandInSettings, (),
                      (variables, cohort, countryCode, experimentId, isAdsDisabledRemotely, rewardedAdSeconds,
                       adRevenue, analyticsLogBytes))

// Every address, token and key of the outside services. None of them may reach a log.
struct ServicesConfig {
    static constexpr auto file = "config/services.json";

    NetworkSettings network;
    // KXSettingsSO::Settings returns a reference to this member, so its callers see the same
    // object as readers of the whole configuration.
    KXSettingsSO remoteConfig;
    std::string productAnalyticsKey;
    AttributionSettings attribution;
    AdUnits adUnits;
    std::string consentSettingsId;
    OutboundLinks links;
    ChatBotSettings chatBot;
    StandInSettings standIns;
};
BOOST_DESCRIBE_STRUCT(ServicesConfig, (),
                      (network, remoteConfig, productAnalyticsKey, attribution, adUnits, consentSettingsId, links,
                       chatBot, standIns))

inline const KXSettingsSO& KXSettingsSO::Settings()
{
    // Stands after ServicesConfig because it reads one of its members. It is inline because
    // several source files may include this header, and each would otherwise define the function
    // again.
    return Config<ServicesConfig>().remoteConfig;
}

} // namespace sawline
