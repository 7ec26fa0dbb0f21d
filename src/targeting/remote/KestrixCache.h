#pragma once

#include "targeting/remote/KXRequest.h"

// The requests that the remote-configuration service has not answered yet. Every change is written to a file in the
// data folder at once, so they survive restarts.
namespace sawline::KestrixCache {

// A file that cannot be read gives an empty queue.
void LoadCache();
bool HasCacheRequest();
// The one created first. The queue must not be empty.
KXRequest GetOldestRequest();

void AddRequest(KXRequest request, bool withDelay);
void RemoveRequest(const std::string& hash);
// These change every queued request.
void AddDelay();
void AddCohort(const std::string& cohort);

// Deletes the file.
void Clear();

} // namespace sawline::KestrixCache
