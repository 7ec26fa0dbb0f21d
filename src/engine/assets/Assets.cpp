/*
 * Finds files in the data folders, reads them as text or JSON, and changes the parsed JSON by the
 * registered overrides before it is turned into typed records. Overrides are kept in one list for
 * the whole process and must be added before the files they concern are loaded, because shared
 * files and configurations are kept once read. Loaders register themselves through AddPreload, and
 * PreloadConfigs runs them after checking the overrides.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/DataFolders.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace sawline::Assets {

namespace fs = std::filesystem;

namespace {

struct ValueOverride {
    std::string asset;
    std::string way;
    JsonValue value;

    // The added slashes make whole names match: "Meadow" concerns "levels/Meadow" but not
    // "levels/BigMeadow".
    bool Concerns(const std::string& file) const { return ("/" + file).ends_with("/" + asset); }
};

// Applied in the order of adding, so the later of two changes to one place wins.
std::vector<ValueOverride> overrides;

// Filled before main, so it is made on first use.
std::vector<void (*)()>& Preloads()
{
    static std::vector<void (*)()> preloads;
    return preloads;
}

std::optional<fs::path> FindFile(std::string_view path)
{
    for (const fs::path& folder : DataFolders())
        if (fs::is_regular_file(folder / path))
            return folder / path;
    return std::nullopt;
}

void Apply(const ValueOverride& change, JsonValue& root)
{
    // Walks down from the root: "rows.2.name" goes to the member rows, its third element, then
    // name. The pointer stays inside the caller's tree, so the last assignment changes that tree.
    JsonValue* place = &root;
    std::istringstream way(change.way);
    for (std::string step; std::getline(way, step, '.');) {
        if (auto* list = place->As<JsonValue::Array>()) {
            // A step that is no number becomes -1, which as size_t is the largest value, so one
            // comparison refuses it together with negative and too large places.
            const auto index = static_cast<size_t>(ParseInt(step).value_or(-1));
            if (index >= list->size())
                throw DataError(fmt::format("{}: the list has no such place", change.way));
            place = &(*list)[index];
        } else {
            place = &(*place)[step];
        }
    }
    *place = change.value;
}

} // namespace

const fs::path& ProgramFolder()
{
    // On Linux this link leads to the running program, so the result does not depend on the
    // working directory.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::vector<fs::path>& DataFolders()
{
    static std::vector<fs::path> folders{ProgramFolder() / "data"};
    return folders;
}

bool Exists(std::string_view path)
{
    return FindFile(path).has_value();
}

std::string ReadText(std::string_view path)
{
    std::ifstream file(FindFile(path).value_or(""), std::ios::binary);
    if (!file)
        throw DataError(fmt::format("{}: the file is missing", path));
    std::ostringstream text;
    // An empty file sets the fail bit of this stream, yet still gives an empty text and no error.
    text << file.rdbuf();
    return std::move(text).str();
}

JsonValue ReadJsonFile(std::string_view path)
{
    const std::string text = ReadText(path);
    try {
        JsonValue json = JsonValue::Parse(text);
        // Overrides go in before the typed reading, so their values pass the same checks as those
        // of the file.
        for (const ValueOverride& change : overrides)
            if (change.Concerns(fs::path(path).replace_extension()))
                Apply(change, json);
        return json;
    } catch (const DataError& error) {
        // Puts the path before the reason. ReadText stays outside the try because its error names
        // the path already.
        throw DataError(fmt::format("{}: {}", path, error.what()));
    }
}

std::vector<std::string> List(std::string_view folder, std::string_view ending)
{
    std::vector<std::string> names;
    for (const fs::path& base : DataFolders()) {
        const fs::path root = base / folder;
        if (!fs::is_directory(root))
            continue;
        for (const auto& file : fs::recursive_directory_iterator(root))
            if (file.path().extension() == ending)
                names.push_back(file.path().lexically_relative(root).replace_extension());
    }
    // A directory iterator promises no order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

void Override(std::string_view member, JsonValue value)
{
    // The first dot splits, so the way may hold more of them: "levels/Meadow.map.0" gives
    // "levels/Meadow" and "map.0".
    const size_t dot = member.find('.');
    if (dot == std::string_view::npos)
        throw DataError(fmt::format("{}: expected Asset.member", member));
    overrides.push_back({std::string(member.substr(0, dot)), std::string(member.substr(dot + 1)), std::move(value)});
}

void PreloadConfigs()
{
    // Without this check a misspelt asset name would simply have no effect.
    for (const ValueOverride& change : overrides)
        if (std::ranges::none_of(List("."), [&](const std::string& file) { return change.Concerns(file); }))
            throw DataError(fmt::format("{}: there is no such asset", change.asset));
    for (const auto load : Preloads())
        load();
}

bool AddPreload(void (*load)())
{
    Preloads().push_back(load);
    // The result exists so that a variable's initialiser can make this call, as isConfigPreloaded
    // does.
    return true;
}

} // namespace sawline::Assets
