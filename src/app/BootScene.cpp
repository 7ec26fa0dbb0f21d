/*
 * Describes which long-lived systems the boot scene starts and in what order, then fills that
 * scene. The table gives each system a boot type, a kind and a way to make it: SystemOf for a
 * type, or a name with a build function. The table holds no running system itself; a
 * SystemsBootstrapper receives it together with the preset from GameConfig.
 */
#include "app/BootScene.h"

#include "core/animation/AnimationService.h"
#include "core/audio/AudioService.h"
#include "core/boot/SystemsBootstrapper.h"
#include "core/config/GameConfig.h"
#include "core/framerate/FpsProfilingService.h"
#include "core/framerate/FrameLimiter.h"
#include "core/framerate/ScreenDimming.h"
#include "core/framerate/ShadersWarmUpper.h"
#include "core/input/InputService.h"
#include "core/log/LogSystemConfigSynchronizer.h"
#include "core/network/DateTimeService.h"
#include "core/network/NetworkConnectionService.h"
#include "core/scenes/PauseManager.h"
#include "core/scenes/SceneLoader.h"
#include "devtools/console/DebugConsole.h"
#include "targeting/ads/ADS.h"
#include "targeting/analytics/Reporters.h"
#include "targeting/prompts/OfflineBlocker.h"
#include "targeting/remote/KestrixSetup.h"
#include "targeting/startup/AppsFlyerManager.h"
#include "targeting/startup/FacebookSDK.h"
#include "targeting/startup/FirebaseManager.h"
#include "targeting/startup/GDPRController.h"
#include "ui/loading/LoadingScreen.h"

namespace sawline {

namespace {

// Within a group the kinds boot in the order given, and the systems of one kind from top to bottom.
BootableSystemsConfig BootableSystems()
{
    using enum SystemType;
    // These short names stand in for a second using enum. SystemType already brings in a Debug
    // enumerator, and BootType has one too, so importing both would clash. For the same reason the
    // console's row spells out BootType::Debug.
    constexpr BootType essential = BootType::Essential;
    constexpr BootType nonEssential = BootType::NonEssential;

    // A row's place matters only among rows of its own group and kind. SceneLoader comes before
    // InputService because GameLoop precedes Service in BootOrder, while InputService comes before
    // AnimationService because its row is higher. A system that needs another one therefore has to
    // stand below it or belong to a later kind.
    return {.BootOrder = {GameLoop, Service, UserTargeting, Debug},
            .Systems = {
                {essential, GameLoop, SystemOf<LogSystemConfigSynchronizer>()},
                {essential, GameLoop, SystemOf<SceneLoader>()},
                {essential, GameLoop, SystemOf<PauseManager>()},
                {essential, GameLoop, SystemOf<FrameLimiter>()},

                {essential, Service, SystemOf<InputService>()},
                {essential, Service, SystemOf<AnimationService>()},
                {essential, Service, {"AudioService", BuildAudioService}},
                {essential, Service, SystemOf<DateTimeService>()},
                {essential, Service, SystemOf<NetworkConnectionService>()},

                {essential, UserTargeting, SystemOf<KestrixSetup>()},
                {essential, UserTargeting, SystemOf<InstallReporter>()},
                {essential, UserTargeting, SystemOf<TimestampReporter>()},
                {essential, UserTargeting, {"ADS", BuildAds}},
                {essential, UserTargeting, {"OfflineBlocker", BuildOfflineBlocker}},
                {essential, UserTargeting, SystemOf<FacebookSDK>()},
                {essential, UserTargeting, SystemOf<AppsFlyerManager>()},
                {essential, UserTargeting, SystemOf<FirebaseManager>()},
                {essential, UserTargeting, SystemOf<GDPRController>()},

                {nonEssential, Service, SystemOf<ShadersWarmUpper>()},
                {nonEssential, Service, SystemOf<ScreenDimming>()},
                {nonEssential, Service, SystemOf<FpsProfilingService>()},

                {BootType::Debug, Debug, {"DebugConsole", BuildDebugConsole}},
            }};
}

} // namespace

void BuildBootScene(SceneObject& root)
{
    // The bootstrapper is added to the root before the loading screen is built.
    root.AddChildWith<SystemsBootstrapper>("SystemsBootstrapper", Config<GameConfig>().BootPreset, BootableSystems());
    BuildLoadingScreen(root);
}

} // namespace sawline
