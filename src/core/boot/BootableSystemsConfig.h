#pragma once

#include "core/boot/BootTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeName.h"

namespace sawline {

// The recipe of a long-lived system: its object's name, and what adds the components to that object.
struct SystemTemplate {
    std::string name;
    std::function<void(SceneObject& system)> build;
};

// A system that is one component, and is named after it.
template<class T>
SystemTemplate SystemOf()
{
    return {TypeName(typeid(T)), [](SceneObject& system) { system.Add<T>(); }};
}

struct BootableSystem {
    sawline::BootType BootType;
    sawline::SystemType SystemType;
    SystemTemplate Prefab;
};

// Every system that the game can boot. A kind that the order leaves out is never booted.
struct BootableSystemsConfig {
    std::vector<SystemType> BootOrder;
    std::vector<BootableSystem> Systems;
};

} // namespace sawline
