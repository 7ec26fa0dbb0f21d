#pragma once

#include "engine/scene/Component.h"

// Posts a run's results to the chat of the settings. Without a token they go to the folder "Outbox" instead.
// The component carries the request, and must live until it is over.
namespace sawline::PerformanceTest::TelegramSender {

void SendTextMessage(Component& component, const std::string& message);

// The path is relative to the data folder. The callback runs however the sending ends, unless there is no such file.
void SendFileMessage(Component& component, const std::string& filePath, std::function<void()> onComplete = {});

} // namespace sawline::PerformanceTest::TelegramSender
