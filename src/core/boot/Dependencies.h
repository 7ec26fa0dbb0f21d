#pragma once

#include "engine/scene/Component.h"

#include <typeindex>
#include <unordered_map>

namespace sawline {

// The components of the systems booted so far, by their exact type.
class Dependencies {
public:
    // Adds the components of the system's own object. The first of a type wins.
    void RegisterSystemComponents(const SceneObject& system);

    // Null when there is none, or it has been destroyed.
    Component* Resolve(const std::type_info& type) const;

    // Calls the method with the registered component for each of its parameters. Throws when one is missing.
    template<class Receiver, class... Needs>
    void Inject(Receiver& receiver, void (Receiver::*method)(Needs&...), std::string_view methodName) const
    {
        if (!(Resolve(typeid(Needs)) && ...))
            ThrowMissing(typeid(receiver), methodName);
        (receiver.*method)(static_cast<Needs&>(*Resolve(typeid(Needs)))...);
    }

private:
    [[noreturn]] static void ThrowMissing(const std::type_info& receiver, std::string_view methodName);

    std::unordered_map<std::type_index, Ref<Component>> components;
};

// A system's component that needs components of systems booted before it. It is served after its creation handler
// and before its first frame, and answers with `dependencies.Inject(*this, &Receiver::Construct, "Construct")`.
class IDependencyReceiver {
public:
    virtual void ReceiveDependencies(const Dependencies& dependencies) = 0;

protected:
    ~IDependencyReceiver() = default;
};

} // namespace sawline
