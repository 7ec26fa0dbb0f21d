/*
 * Turns the files of the data folder into one string of bytes that a fuzzer can change, and back.
 * CollectFiles reads them unscrambled and WriteInput joins them; ParseInput takes the bytes apart
 * and StoreFiles scrambles the contents again where their names call for it.
 */
#include "fuzz/FuzzInput.h"

#include "core/config/ServicesConfig.h"
#include "engine/platform/Platform.h"
#include "persistence/files/Scrambler.h"
#include "playtest/Players.h"
#include "targeting/remote/EncryptionStream.h"

namespace sawline::fuzz {
namespace {

constexpr std::string_view marker = "\n@@";

// Both kinds of scrambling are their own inverse.
std::string ToggleScrambling(std::string_view name, const std::string& bytes)
{
    if (name.starts_with("Latest/") || name.starts_with("Backup/"))
        return Scramble(bytes);
    if (name.starts_with("KX") && !name.ends_with(".json"))
        return EncryptionStream(bytes, KXSettingsSO::Settings().StateKey).Read(bytes.size());
    return bytes;
}

void Collect(const std::filesystem::path& folder, FuzzInput& input)
{
    const FileSystem& files = Platform::Files();
    for (const std::string& name : files.List(folder)) {
        // Names stay relative to the data folder, as ToggleScrambling goes by how they begin.
        const std::string path = folder / name;
        if (files.FolderExists(path))
            Collect(path, input);
        else if (!path.ends_with(".jsonl"))
            input[path] = ToggleScrambling(path, files.Read(path));
    }
}

} // namespace

FuzzInput ParseInput(std::string_view bytes)
{
    FuzzInput input;
    for (size_t start = bytes.find(marker); start != bytes.npos;) {
        start += marker.size();
        const size_t end = bytes.find(marker, start);
        // For the last entry end is npos, and substr cuts the length to what is left. Bytes before
        // the first marker and entries without a line break are dropped; of entries with the same
        // name the last one wins.
        const std::string_view entry = bytes.substr(start, end - start);
        if (const size_t nameEnd = entry.find('\n'); nameEnd != entry.npos)
            input[std::string(entry.substr(0, nameEnd))] = entry.substr(nameEnd + 1);
        start = end;
    }
    return input;
}

std::string WriteInput(const FuzzInput& input)
{
    std::string bytes;
    for (const auto& [name, content] : input)
        bytes += fmt::format("{}{}\n{}", marker, name, content);
    return bytes;
}

std::string ContentOf(const FuzzInput& input, std::string_view name)
{
    const std::string* content = input.Find(name);
    return content ? *content : "";
}

void StoreFiles(const FuzzInput& input)
{
    // Nothing below removes files, so what an earlier run has left must be gone by here.
    playtest::BecomeNewPlayer();
    for (const auto& [name, content] : input) {
        if (name.starts_with(':'))
            continue;
        // The try is inside the loop, so that a bad name costs only its own entry.
        try {
            Platform::Files().CreateFolder(std::filesystem::path(name).parent_path());
            Platform::Files().Write(name, ToggleScrambling(name, content));
        } catch (const FileError&) {
            // The fuzzer has made up a name that no file can have.
        }
    }
}

FuzzInput CollectFiles()
{
    FuzzInput input;
    Collect("", input);
    return input;
}

} // namespace sawline::fuzz
