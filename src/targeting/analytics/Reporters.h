#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Subscribes the reports that follow the start of the process and the changes of the wallet.
void InstallAnalyticsHooks();

namespace AppMetricaActivator {
// Activates product analytics. It must run before anything is saved, which is how it tells a first launch.
void Activate();
} // namespace AppMetricaActivator

// Counts the starts of the app.
namespace SessionReporter {
int SessionNumber();
void OnRuntimeInitialized();
} // namespace SessionReporter

// Reports the installation, at its first start.
class InstallReporter : public Component {
public:
    static bool IsInstallReported();

private:
    int Priority() const override { return -10000; }
    void OnCreate() override;
};

// Sums the play time across runs, and reports it every five minutes.
class TimestampReporter : public Component {
public:
    static float TimestampTimer();

private:
    int Priority() const override { return -10000; }
    void OnFrame() override;

    // After some days of play a float no longer grows by a frame, so the sum is only stored as one.
    double timer = TimestampTimer();
};

} // namespace sawline
