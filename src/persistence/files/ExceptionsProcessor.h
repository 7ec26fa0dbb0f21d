#pragma once

#include "engine/scene/Event.h"

#include <exception>

namespace sawline {

// Watches failed saves for a full disk, which the player has to be told of.
namespace ExceptionsProcessor {

inline Event<> OnDiskFull;

void Process(const std::exception& exception);

} // namespace ExceptionsProcessor

} // namespace sawline
