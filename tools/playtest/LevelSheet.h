#pragma once

#include "playtest/Session.h"

namespace sawline::playtest {

// One picture of every level of the first round as it opens, five to a row at half size, so that they can be told
// apart at a glance.
Image DrawLevelSheet(Session& session);

} // namespace sawline::playtest
