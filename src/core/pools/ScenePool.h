#pragma once

#include "engine/platform/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeName.h"

#include <fmt/core.h>

namespace sawline {

// The base of a pool that a scene has once. Unlike a plain scene singleton it can be used before its own creation
// handler has run, since pools are drawn from while a level is being built.
template<class Pool, class Item>
class ScenePool : public Component {
public:
    // Empty, with an error in the log, when the scene has no such pool.
    static Ref<Pool> Instance()
    {
        if (!instance)
            instance = Scenes::FindFirst<Pool>();
        if (!instance)
            Log::Error(fmt::format("GenericPool of type {0} not found in the scene.", TypeName(typeid(Item))));
        return instance;
    }

protected:
    virtual void WarmUp() = 0;

private:
    void OnCreate() override
    {
        Pool& self = static_cast<Pool&>(*this);
        WarmUp();
        if (instance && instance.Get() != &self)
            Object().Destroy();
        else
            instance = self;
    }

    static inline Ref<Pool> instance;
};

} // namespace sawline
