/*
 * Boots the long-lived systems of the preset's groups, one object per system. Each system is
 * built, given its dependencies and only then registered for those after it, so the boot order
 * decides what a system can receive. The registry and the set of booted groups are static and
 * outlast a single bootstrapper, which is how a later one knows what to skip.
 */
#include "core/boot/SystemsBootstrapper.h"

#include "core/log/LogSystem.h"
#include "engine/math/Format.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

namespace sawline {

namespace {

void Report(std::string_view message)
{
    LogSystem::Log(SystemsBootstrapper::GenerateReport(message), LogCategory::SystemsBootstrapper);
}

} // namespace

SystemsBootstrapper::SystemsBootstrapper(SystemsBootPreset bootPreset, BootableSystemsConfig config)
    : bootPreset(std::move(bootPreset)), config(std::move(config))
{
}

std::string SystemsBootstrapper::GenerateReport(std::string_view message)
{
    return fmt::format("[Systems Bootstrapper] [{}] {} ", Scenes::ActiveName(), message);
}

void SystemsBootstrapper::TryBootSystems()
{
    if (bootPreset.IsEditorOnly)
        return;
    for (BootType group : bootPreset.BootGroups) {
        if (bootedGroupTypes.contains(group))
            Report(fmt::format("{0} is already booted", ToText(group)));
        else
            BootGroup(group);
    }
}

void SystemsBootstrapper::BootGroup(BootType group)
{
    // The order of kinds comes first and the order in the list second: every system of the first
    // kind in this group boots before any of the next kind.
    for (SystemType kind : config.BootOrder)
        for (const BootableSystem& system : config.Systems)
            if (system.SystemType == kind && system.BootType == group)
                BootSystem(system);
}

void SystemsBootstrapper::BootSystem(const BootableSystem& system)
{
    // Marked per system, so a group without a matching system is never recorded as booted.
    bootedGroupTypes.insert(system.BootType);
    SceneObject& root = Scenes::Root().AddChild(system.Prefab.name);
    Instantiate(system.Prefab.build, root);
    // Runs before registration, so a system cannot be handed its own components, only those of
    // systems booted earlier.
    ResolveDependencies(root);
    dependenciesRegistry.RegisterSystemComponents(root);
    root.KeepAcrossScenes();
    Report("System created: " + root.name);
}

void SystemsBootstrapper::ResolveDependencies(const SceneObject& system)
{
    if (auto* receiver = system.Find<IDependencyReceiver>())
        receiver->ReceiveDependencies(dependenciesRegistry);
}

} // namespace sawline
