#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace sawline {

// The base of everything that a Ref can point to and that can own a subscription.
// A copy is a new object: references to the original stay with the original.
class Tracked {
public:
    using LifeToken = std::shared_ptr<const bool>;

    // Holds true for as long as the object lives, and stays readable afterwards.
    LifeToken Life() const
    {
        if (!isAlive)
            isAlive = std::make_shared<bool>(true);
        return isAlive;
    }

protected:
    Tracked() = default;
    Tracked(const Tracked&) {}
    // Assigning copies no identity, so there is nothing that self-assignment could break.
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~Tracked()
    {
        if (isAlive)
            *isAlive = false;
    }

private:
    mutable std::shared_ptr<bool> isAlive;
};

[[noreturn]] void ThrowEmptyRef(bool wasDestroyed);

// A reference that owns nothing. It tests false once its target is gone, and throws when used then.
// T may be a type that is only declared, or an interface that the target implements.
template<class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template<std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : target(&object), life(object.Life())
    {
    }

    template<std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object), life(object ? object->Life() : nullptr)
    {
    }

    template<class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), life(other.life)
    {
    }

    // Null once the target is gone.
    T* Get() const { return life && *life ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const
    {
        T* object = Get();
        if (!object)
            ThrowEmptyRef(life != nullptr);
        return object;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template<class>
    friend class Ref;

    T* target = nullptr;
    Tracked::LifeToken life;
};

template<class T>
Ref(T&) -> Ref<T>;

} // namespace sawline
