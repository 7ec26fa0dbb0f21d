/*
 * Converts a stored module step by step to newer forms. Each handler reads the old JSON, converts
 * the value and writes it back under the new type and version, by which the library finds the next
 * handler.
 */
#include "persistence/cache/MigrationHandler.h"

#include "core/log/LogSystem.h"
#include "engine/scene/TypeName.h"

#include <fmt/core.h>

namespace sawline {

void MigrationHandler::Migrate(ModuleWrapper& module) const
{
    const MigrationMeta meta = Meta();
    const std::string handlerName = TypeName(typeid(*this));
    const std::any result = ResolveMigration(meta.sourceType->read(module.value));
    // Checked before the first assignment, so a wrong result leaves the module as it was.
    if (result.type() != meta.targetType->info)
        throw DataError(fmt::format("Migration handler of type \"{0}\" failed migration. Result of type \"{1}\" does "
                                    "not match the expected type \"{2}\"",
                                    handlerName, TypeName(result.type()), TypeName(meta.targetType->info)));

    module.meta.type = meta.targetType->fullName;
    module.meta.version = meta.targetVersion;
    module.value = meta.targetType->write(result);
    LogSystem::Log(
        fmt::format("[Persistence] Migration handler of type \"{0}\" successfully completed migration", handlerName),
        LogCategory::Persistance);
}

void MigrationHandlersLibrary::BringUpToDate(ModuleWrapper& module)
{
    const auto find = [&] { return handlers.find({module.meta.version, module.meta.type}); };
    // With handlers from 1 to 2 and from 2 to 3, a module of version 1 ends at 3. Handlers must
    // not lead back to an earlier form, or this would not end.
    for (auto found = find(); found != handlers.end(); found = find())
        found->second->Migrate(module);
}

} // namespace sawline
