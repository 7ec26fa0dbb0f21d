#pragma once

// The keys of earlier versions, and how each reaches its present name and form.
namespace sawline::Legacy {

// Copies the progress that used to live in the preferences into the long-term store.
void ImportPreferences();

// The TNT tutorial moved from stage 9 to stage 10, before the tutorials' keys were named after their classes.
void RenameTntTutorialKey();
void RenameTutorialKeys();

// Rewrites "25.12.2023 10:30:00" as "2023-12-25-10-30-00". A time in any other shape is deleted.
void ConvertLootboxClaimTimes();

} // namespace sawline::Legacy
