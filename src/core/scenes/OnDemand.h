#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TypeName.h"

namespace sawline {

// The instance of a kept singleton that no scene builds: the first use makes it, on an object of its own.
template<class T>
T& OnDemand(std::string_view name = {})
{
    if (!T::Instance)
        Scenes::KeptRoot().AddChildWith<T>(name.empty() ? TypeName(typeid(T)) : std::string(name));
    return *T::Instance;
}

} // namespace sawline
