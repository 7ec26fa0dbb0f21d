/*
 * Maps each component's exact type to the component: booted systems are added one by one, and
 * injection into later systems looks them up.
 */
#include "core/boot/Dependencies.h"

#include "core/boot/SystemsBootstrapper.h"

#include <fmt/core.h>

namespace sawline {

void Dependencies::RegisterSystemComponents(const SceneObject& system)
{
    for (const auto& owned : system.Components()) {
        Component& component = *owned;
        // typeid gives the dynamic type of the component, so asking for a base class or an
        // interface finds nothing.
        components.try_emplace(typeid(component), component);
    }
}

Component* Dependencies::Resolve(const std::type_info& type) const
{
    const auto found = components.find(type);
    return found == components.end() ? nullptr : found->second.Get();
}

void Dependencies::ThrowMissing(const std::type_info& receiver, std::string_view methodName)
{
    throw std::logic_error(
        SystemsBootstrapper::GenerateReport(fmt::format("Failed to inject {}.{}", TypeName(receiver), methodName)));
}

} // namespace sawline
