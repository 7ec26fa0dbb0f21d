#pragma once

#include "devtools/performance/PerformanceTestPopup.h"
#include "devtools/performance/Tester.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

// A kit for measuring levels on a device. The driver that runs a test is not part of the game.
namespace sawline::PerformanceTest {

// What a driver keeps for the whole process, and what it tells the person holding the device.
struct Bot {
    static constexpr auto completionNotice = "Test completed!\nEnable the internet and return to the game so that the "
                                             "results can be sent.\nThe app will close automatically.";
    static constexpr auto offlineRequest = "For accurate performance testing, any internet access must be disabled!\n"
                                           "If mobile data is on besides Wi-Fi, turn it off manually.";
    static constexpr auto enableInternetLabel = "Enable internet";
    static constexpr auto disableInternetLabel = "Disable internet";

    static bool HasInternet() { return Platform::Network().IsReachable(); }

    static inline PerformanceTestConfig Config;
    static inline bool IsTestStarted = false;
    static inline std::unique_ptr<ITester> tester;
    static inline Ref<PerformanceTestPopup> popup;
    static inline bool targetInternetConnection = false;
};

namespace ApplicationController {

inline void CloseApp()
{
    Application::Quit();
}

inline void ChangeTimeScale(float scale)
{
    Time::scale = scale;
}

} // namespace ApplicationController

} // namespace sawline::PerformanceTest
