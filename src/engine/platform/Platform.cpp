/*
 * Holds one instance of each outside service for the whole process. An accessor makes the default
 * on first use unless Install has put another in its place. Installing destroys the service that
 * was there, so a reference from an accessor must not be kept across it.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/LinuxDevice.h"

#include <SDL.h>

#include <stdexcept>

namespace sawline::Platform {
namespace {

struct Services {
    std::filesystem::path dataFolder;
    std::unique_ptr<FileSystem> files;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Reachability> network;
    std::unique_ptr<Device> device;
    std::unique_ptr<LinkOpener> links;
};

// Built at the first call, so it is ready even for code that runs before main.
Services& Current()
{
    static Services services;
    return services;
}

// The caller names the default; the interface follows from the pointer.
template<class Default, class Interface>
Interface& OrDefault(std::unique_ptr<Interface>& service)
{
    if (!service)
        service = std::make_unique<Default>();
    return *service;
}

} // namespace

void UseDataFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    // Made absolute so that a later change of the working directory does not move it.
    Current().dataFolder = std::filesystem::absolute(folder);
    Replace<DiskFileSystem>(DataFolder());
    // The next Prefs() then loads from the new folder.
    Current().preferences.reset();
}

bool HasDataFolder()
{
    return !Current().dataFolder.empty();
}

const std::filesystem::path& DataFolder()
{
    if (Current().dataFolder.empty())
        throw std::logic_error("No data folder has been chosen");
    return Current().dataFolder;
}

std::filesystem::path UserDataFolder()
{
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "Sawline"), SDL_free);
    if (!folder)
        throw std::runtime_error(std::string("There is no folder for the saves: ") + SDL_GetError());
    return folder.get();
}

FileSystem& Files()
{
    // The default needs the folder as an argument, so OrDefault cannot make it. Throws when no
    // folder has been chosen.
    if (!Current().files)
        Replace<DiskFileSystem>(DataFolder());
    return *Current().files;
}

Preferences& Prefs()
{
    // The constructor reads through Files() and catches its errors, so without a data folder the
    // preferences start empty, with a warning.
    return OrDefault<Preferences>(Current().preferences);
}

WallClock& Clock()
{
    return OrDefault<SystemClock>(Current().clock);
}

HttpClient& Http()
{
    return OrDefault<CurlHttpClient>(Current().http);
}

Reachability& Network()
{
    return OrDefault<FixedReachability>(Current().network);
}

Device& ThisDevice()
{
    return OrDefault<LinuxDevice>(Current().device);
}

LinkOpener& Links()
{
    return OrDefault<DesktopLinkOpener>(Current().links);
}

// As with the other services, installing null brings the default back at the next use. Preferences
// that are already loaded stay.
void Install(std::unique_ptr<FileSystem> files)
{
    Current().files = std::move(files);
}

void Install(std::unique_ptr<Preferences> preferences)
{
    Current().preferences = std::move(preferences);
}

void Install(std::unique_ptr<WallClock> clock)
{
    Current().clock = std::move(clock);
}

// Local answers still queued in the old client go with it, and their calls stay empty.
void Install(std::unique_ptr<HttpClient> http)
{
    Current().http = std::move(http);
}

void Install(std::unique_ptr<Reachability> network)
{
    Current().network = std::move(network);
}

void Install(std::unique_ptr<Device> device)
{
    Current().device = std::move(device);
}

void Install(std::unique_ptr<LinkOpener> links)
{
    Current().links = std::move(links);
}

} // namespace sawline::Platform
