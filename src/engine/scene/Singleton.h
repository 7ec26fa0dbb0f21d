#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// The base of a component that a scene has once: `class Locomotive : public SceneSingleton<Locomotive>`.
// Instance is set just before OnCreate and tests false once it is destroyed. A second one destroys its own
// object without running a handler.
template<class T, class Base = Component>
class SceneSingleton : public Base {
public:
    using Base::Base;

    static inline Ref<T> Instance;

protected:
    bool ClaimPlace() override
    {
        if (Instance)
            return false;
        Instance = static_cast<T&>(*this);
        return true;
    }
};

// A singleton whose object outlives scene changes.
template<class T, class Base = Component>
class KeptSingleton : public SceneSingleton<T, Base> {
public:
    using SceneSingleton<T, Base>::SceneSingleton;

private:
    bool ClaimPlace() override
    {
        const bool isFirst = SceneSingleton<T, Base>::ClaimPlace();
        if (isFirst)
            this->Object().KeepAcrossScenes();
        return isFirst;
    }
};

} // namespace sawline
