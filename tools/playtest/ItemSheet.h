#pragma once

#include "playtest/Session.h"

namespace sawline::playtest {

// Every kind of item in every rarity, one kind to a row from Common to Legendary, on the tiles that the inventory
// shows, so that the steps of a kind's picture can be compared.
Image DrawItemSheet(Session& session);

} // namespace sawline::playtest
