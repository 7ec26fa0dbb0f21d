/*
 * Throws for a Ref that is used while empty, telling a destroyed target from one never set.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

namespace sawline {

void ThrowEmptyRef(bool wasDestroyed)
{
    throw std::logic_error(wasDestroyed ? "A reference was used after its target was destroyed"
                                        : "A reference was used that has no target");
}

} // namespace sawline
