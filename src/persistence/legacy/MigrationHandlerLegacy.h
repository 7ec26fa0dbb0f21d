#pragma once

// Brings the saves of earlier versions into the present layout. Each step runs once in the life of an installation.
namespace sawline::MigrationHandlerLegacy {

// Must run before anything else reads the saves. A step that fails is logged and counts as done all the same: run
// later, it would overwrite newer progress.
void TryMigrate();

// The level at which a player stood who came from a version without items; 0 for all others, -1 before the migration.
int ResolvedMetaState();

} // namespace sawline::MigrationHandlerLegacy
