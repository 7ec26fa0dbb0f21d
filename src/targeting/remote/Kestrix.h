#pragma once

#include "targeting/remote/BaseParams.h"

#include <functional>

// The game's way to its remote-configuration and experiment service.
namespace sawline::Kestrix {

// The callback runs once, with the first reply or failure.
void Initialize(std::function<void()> initializationCallBack);
KXInfo Info();

void ReportEvent(const std::string& eventName, std::function<void()> reportCallback = {});

// Shows all traffic in the log and in an overlay.
void SubscribeDebug();
// Deletes the state files and the queue's file.
void ClearSave();

// The service takes a request at any time, and has no use for pings or for events without a name.
constexpr bool CanSendRequest()
{
    return true;
}
constexpr void ReportPing() {}
constexpr void ReportEvent(const KXRequest& /*parameters*/) {}

} // namespace sawline::Kestrix
