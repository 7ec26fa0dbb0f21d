#pragma once

#include "engine/assets/JsonReader.h"

#include <filesystem>
#include <map>

namespace sawline {

// The game's own read-only files. Paths are relative to data/, such as "config/GameConfig.json".
// Whatever is missing or broken throws a DataError that names the file.
namespace Assets {

// Where the program lies, with data/ and fonts/ beside it.
const std::filesystem::path& ProgramFolder();

bool Exists(std::string_view path);
std::string ReadText(std::string_view path);
JsonValue ReadJsonFile(std::string_view path);

// The files under a folder and its subfolders, sorted, relative to that folder and without their ending.
std::vector<std::string> List(std::string_view folder, std::string_view ending = ".json");

// Changes a value for all later loads. "GameConfig.AddCheats" names the file without folder and ending, then the
// way to the member, where a number is a place in a list. A folder tells files of one name apart: "levels/Meadow.map".
void Override(std::string_view member, JsonValue value);

// Loads every configuration that the program uses anywhere, so that a broken one stops the start.
// An override of a file that does not exist is an error too.
void PreloadConfigs();
bool AddPreload(void (*load)());

template<class T>
T Load(std::string_view path)
{
    const JsonValue json = ReadJsonFile(path);
    return JsonReader(json, path).Read<T>();
}

// The file of that path, loaded on first use and kept for the rest of the process.
template<class T>
const T& Shared(std::string_view path)
{
    static std::map<std::string, T, std::less<>> loaded;
    auto found = loaded.find(path);
    if (found == loaded.end())
        found = loaded.emplace(path, Load<T>(path)).first;
    return found->second;
}

} // namespace Assets

template<class T>
const T& Config();

template<class T>
inline const bool isConfigPreloaded = Assets::AddPreload([] { Config<T>(); });

// The one value of a configuration record that names its file:
//     struct NitroConfig {
//         static constexpr auto file = "config/train/NitroConfig.json";
template<class T>
const T& Config()
{
    static_cast<void>(isConfigPreloaded<T>);
    static const T config = Assets::Load<T>(T::file);
    return config;
}

} // namespace sawline
