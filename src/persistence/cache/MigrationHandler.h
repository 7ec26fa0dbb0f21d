#pragma once

#include "persistence/cache/ModuleWrapper.h"

#include <map>
#include <memory>

namespace sawline {

// A form in which a module has been stored.
struct MigrationKey {
    int sourceVersion = 0;
    std::string sourceType; // its full name

    auto operator<=>(const MigrationKey&) const = default;
};

struct MigrationMeta {
    int sourceVersion = 0;
    int targetVersion = 0;
    const ModuleType* sourceType = nullptr;
    const ModuleType* targetType = nullptr;

    MigrationKey Key() const { return {sourceVersion, std::string(sourceType->fullName)}; }
    bool operator==(const MigrationMeta&) const = default;
};

// Brings a module of the level cache from one stored version to a later one.
class MigrationHandler {
public:
    virtual ~MigrationHandler() = default;

    virtual MigrationMeta Meta() const = 0;
    // Throws a DataError when the conversion gives another type than it has promised.
    void Migrate(ModuleWrapper& module) const;

private:
    virtual std::any ResolveMigration(const std::any& value) const = 0;
};

// The handlers by the form that they take. No module has changed yet, so the game has none.
class MigrationHandlersLibrary {
public:
    static inline std::map<MigrationKey, std::unique_ptr<MigrationHandler>> handlers;

    // Applies one handler after another, for as long as there is one for the module's form.
    static void BringUpToDate(ModuleWrapper& module);
};

} // namespace sawline
