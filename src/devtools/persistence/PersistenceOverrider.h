#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Discards a level cache that another scene saved, before the PersistenceManager can load it, and makes this scene the
// active level. After a crash at the win panel, nothing else keeps the finished level's cache out of the next.
class PersistenceOverrider : public Component {
private:
    int Priority() const override { return -1000; }
    void OnCreate() override { OverridePersistence(); }

    static void OverridePersistence();
};

} // namespace sawline
