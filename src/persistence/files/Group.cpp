#include "persistence/files/Group.h"

#include "core/log/LogSystem.h"
#include "engine/math/Format.h"
#include "engine/platform/Platform.h"
#include "persistence/files/ExceptionsProcessor.h"
#include "persistence/files/Scrambler.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr auto fileExtension = ".txt";
constexpr auto draftExtension = ".tmp";

} // namespace

std::filesystem::path StorageFolder(StorageState state, StorageType type)
{
    return std::filesystem::path(ToText(state)) / ToText(type);
}

Group::Group(StorageState state, CacheType cacheType)
    : state(state), folder(StorageFolder(state, StorageType::Cache) / sawline::ToText(cacheType))
{
}

Group::Group(StorageState state, Module longtermModule)
    : state(state), folder(StorageFolder(state, StorageType::Longterm) / sawline::ToText(longtermModule))
{
}

bool Group::Has(std::string_view name) const
{
    return Platform::Files().FileExists(FileOf(name));
}

JsonValue Group::Read(std::string_view name) const
{
    if (!Has(name))
        throw FileError(fmt::format("Could not find file {}{}", name,
                                    state == StorageState::Latest ? " within latest." : " within backup."));
    return JsonValue::Parse(Scramble(Platform::Files().Read(FileOf(name))));
}

void Group::Delete(std::string_view name) const
{
    Platform::Files().DeleteFile(FileOf(name));
}

void Group::DeleteAll() const
{
    Platform::Files().DeleteFolder(folder);
}

void Group::WriteDraft(std::string_view name, const JsonValue& content) const
{
    Platform::Files().CreateFolder(folder);
    Platform::Files().Write(DraftOf(name), Scramble(content.Write()));
}

void Group::PublishDraft(std::string_view name) const
{
    Platform::Files().Move(DraftOf(name), FileOf(name));
}

void Group::DiscardDraft(std::string_view name) const noexcept
{
    try {
        Platform::Files().DeleteFile(DraftOf(name));
    } catch (const FileError&) {
        // It does no harm where it is, and the next save writes over it.
    }
}

bool Group::TryTransfer(std::string_view name, const Group& target) const
{
    try {
        Transfer(name, target);
        return true;
    } catch (const FileError& error) {
        ExceptionsProcessor::Process(error);
        return false;
    }
}

std::string Group::ToText() const
{
    return "Group: " + folder.generic_string();
}

void Group::Transfer(std::string_view name, const Group& target) const
{
    if (!Has(name)) {
        LogSystem::Log(fmt::format("[Persistence] {0} does not have all the necessary files.", ToText()),
                       LogCategory::Persistance);
        return;
    }
    if (target.Has(name))
        LogSystem::Log(
            fmt::format("[Persistence] A copy of file {0} in {1} was detected. It will be deleted to prevent conflict.",
                        name, target.ToText()),
            LogCategory::Persistance);
    Platform::Files().CreateFolder(target.folder);
    Platform::Files().Move(FileOf(name), target.FileOf(name));
}

std::filesystem::path Group::FileOf(std::string_view name) const
{
    return folder / (std::string(name) + fileExtension);
}

std::filesystem::path Group::DraftOf(std::string_view name) const
{
    return folder / (std::string(name) + draftExtension);
}

} // namespace sawline
