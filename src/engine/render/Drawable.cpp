/*
 * Keeps every enabled drawable in one unordered list, where each remembers its own index so that
 * leaving takes constant time.
 */
#include "engine/render/Drawable.h"

namespace sawline {

namespace {

std::vector<Drawable*>& Enabled()
{
    static std::vector<Drawable*> enabled;
    return enabled;
}

} // namespace

const std::vector<Drawable*>& Drawable::AllEnabled()
{
    return Enabled();
}

void Drawable::OnEnable()
{
    slot = Enabled().size();
    Enabled().push_back(this);
}

void Drawable::OnDisable()
{
    // The last entry moves into the gap and takes over its slot. If this is the last one, it
    // replaces itself and is popped.
    Drawable* last = Enabled().back();
    last->slot = slot;
    Enabled()[slot] = last;
    Enabled().pop_back();
}

} // namespace sawline
