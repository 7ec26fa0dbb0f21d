#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/WallClock.h"

#include <filesystem>
#include <memory>

// The game's way to everything outside the process. Tests and tools can replace each service.
namespace sawline::Platform {

// The folder that holds the player's data, created when missing. Must be chosen before Files or Prefs is used.
void UseDataFolder(const std::filesystem::path& folder);
bool HasDataFolder();
const std::filesystem::path& DataFolder();
std::filesystem::path UserDataFolder();

FileSystem& Files();
Preferences& Prefs();
WallClock& Clock();
HttpClient& Http();
Reachability& Network();
Device& ThisDevice();
LinkOpener& Links();

void Install(std::unique_ptr<FileSystem> files);
void Install(std::unique_ptr<Preferences> preferences);
void Install(std::unique_ptr<WallClock> clock);
void Install(std::unique_ptr<HttpClient> http);
void Install(std::unique_ptr<Reachability> network);
void Install(std::unique_ptr<Device> device);
void Install(std::unique_ptr<LinkOpener> links);

// Puts a new T in the place of the service it derives from.
template<class T, class... Args>
T& Replace(Args&&... args)
{
    auto service = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *service;
    Install(std::move(service));
    return result;
}

} // namespace sawline::Platform
