#pragma once

#include "core/boot/BootableSystemsConfig.h"
#include "core/boot/Dependencies.h"

#include <set>

namespace sawline {

// Creates the long-lived systems, before anything else in the boot scene. Every scene change passes through that
// scene again; a group that has been booted once is skipped then.
class SystemsBootstrapper : public Component {
public:
    SystemsBootstrapper(SystemsBootPreset bootPreset, BootableSystemsConfig config);

    // The message as it stands in the log.
    static std::string GenerateReport(std::string_view message);

private:
    int Priority() const override { return -10000; }
    void OnCreate() override { TryBootSystems(); }

    void TryBootSystems();
    void BootGroup(BootType group);
    void BootSystem(const BootableSystem& system);
    static void ResolveDependencies(const SceneObject& system);

    static inline Dependencies dependenciesRegistry;
    static inline std::set<BootType> bootedGroupTypes;

    SystemsBootPreset bootPreset;
    BootableSystemsConfig config;
};

} // namespace sawline
