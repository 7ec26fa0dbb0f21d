#include "persistence/cache/ModulesContainer.h"

#include "engine/scene/TypeName.h"

#include <fmt/core.h>

namespace sawline {

std::vector<ModuleMeta> ModulesContainer::Meta() const
{
    std::vector<ModuleMeta> meta;
    for (const Slot& slot : Slots())
        meta.push_back({static_cast<int>(meta.size()), slot.version, &slot.type});
    return meta;
}

std::any ModulesContainer::GetModule(const ModuleMeta& moduleMeta) const
{
    return SlotOf(moduleMeta).get(*this);
}

void ModulesContainer::SetModule(const ModuleMeta& moduleMeta, std::any value)
{
    const Slot& slot = SlotOf(moduleMeta);
    if (value.type() != slot.type.info)
        throw std::logic_error("[Persistence] Type mismatch between module meta and actual value.");
    slot.set(*this, std::move(value));
}

const ModulesContainer::Slot& ModulesContainer::SlotOf(const ModuleMeta& moduleMeta) const
{
    if (moduleMeta.id < 0 || moduleMeta.id >= std::ssize(Slots()))
        throw std::logic_error(fmt::format("[Persistence] Container of type {0} does not have a module with id {1}.",
                                           TypeName(typeid(*this)), moduleMeta.id));
    if (moduleMeta != Meta()[moduleMeta.id])
        throw std::logic_error(fmt::format("[Persistence] Container of type {0} does not have a module with meta {1}.",
                                           TypeName(typeid(*this)), ToText(moduleMeta)));
    return Slots()[moduleMeta.id];
}

} // namespace sawline
