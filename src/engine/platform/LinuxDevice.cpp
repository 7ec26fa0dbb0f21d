/*
 * Describes a Linux machine from the kernel's files, uname, SDL and OpenGL. Facts asks them all
 * anew at each call, and a source that yields nothing leaves an empty text, a 0 or, for the model,
 * "PC".
 */
#include "engine/platform/LinuxDevice.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <sys/utsname.h>

#include <fstream>

namespace sawline {
namespace {

std::string Model()
{
    std::string name;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), name);
    return name.empty() ? "PC" : name;
}

std::string OperatingSystem()
{
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

// The lines of the file read "name : value".
std::string ProcessorField(std::string_view name)
{
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        const size_t separator = line.find(": ");
        // The first match wins, so with several cores the first one answers.
        if (line.starts_with(name) && separator != std::string::npos)
            return line.substr(separator + 2);
    }
    return {};
}

std::string GraphicsDevice()
{
    // OpenGL can be asked only while a context is current on this thread.
    const GLubyte* name = SDL_GL_GetCurrentContext() ? glGetString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

} // namespace

DeviceFacts LinuxDevice::Facts() const
{
    // "2400.5" MHz becomes 2400, and a missing field becomes 0. The graphics memory is not looked
    // up and stays 0.
    return {.model = Model(),
            .operatingSystem = OperatingSystem(),
            .processor = ProcessorField("model name"),
            .processorMegahertz = SDL_atoi(ProcessorField("cpu MHz").c_str()),
            .memoryMegabytes = SDL_GetSystemRAM(),
            .graphicsDevice = GraphicsDevice()};
}

BatteryState LinuxDevice::Battery() const
{
    // SDL reports -1 when it cannot tell the charge; 57 becomes 0.57.
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    return {.level = percent < 0 ? -1.0f : static_cast<float>(percent) / 100,
            .isCharging = state == SDL_POWERSTATE_CHARGING};
}

} // namespace sawline
