#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace sawline {

// Names one subscription, for an owner that has several on the same event.
enum class SubscriptionId { None };

// Calls its listeners at once, in subscription order, on the list as it stood at the raise.
// A subscription ends with its owner. A listener may leave out the event's arguments.
template<class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(const Event&) = delete;
    Event& operator=(Event&&) = default;

    // The listener is a function object or a method of the owner.
    template<std::derived_from<Tracked> Owner, class Function>
    SubscriptionId Subscribe(Owner& owner, Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return Add(owner.Life(), Adapt(std::bind_front(function, &owner)));
        else
            return Add(owner.Life(), Adapt(std::move(function)));
    }

    // For a listener that lives as long as the event: static code, or a test.
    template<class Function>
    SubscriptionId SubscribeForever(Function function)
    {
        return Add(nullptr, Adapt(std::move(function)));
    }

    // Ends all of the owner's subscriptions to this event, or one.
    void Unsubscribe(const Tracked& owner)
    {
        const Tracked::LifeToken life = owner.Life();
        RemoveIf([&](const Listener& listener) { return listener.owner == life; });
    }
    void Unsubscribe(SubscriptionId id)
    {
        RemoveIf([&](const Listener& listener) { return listener.id == id; });
    }
    void Clear() { listeners.reset(); }

    // A mark between the subscriptions made so far and those still to come, and the end of all that came after one.
    SubscriptionId LastSubscription() const { return SubscriptionId{lastId}; }
    void UnsubscribeAfter(SubscriptionId mark)
    {
        RemoveIf([&](const Listener& listener) { return listener.id > mark; });
    }

    bool HasListeners() const { return listeners && std::ranges::any_of(*listeners, &Listener::IsAlive); }

    void Raise(Args... args) const
    {
        // Sharing the list keeps it as it is, even if a listener destroys the event.
        if (const std::shared_ptr<List> list = listeners)
            for (const Listener& listener : *list)
                if (listener.IsAlive())
                    listener.call(args...);
    }

private:
    struct Listener {
        Tracked::LifeToken owner;
        SubscriptionId id;
        std::function<void(Args...)> call;

        bool IsAlive() const { return !owner || *owner; }
    };
    using List = std::vector<Listener>;

    template<class Function>
    static std::function<void(Args...)> Adapt(Function function)
    {
        if constexpr (std::invocable<Function&, Args&...>)
            return function;
        else
            return [function](Args...) mutable { function(); };
    }

    SubscriptionId Add(Tracked::LifeToken owner, std::function<void(Args...)> call)
    {
        List& list = EditableList();
        if (list.size() == list.capacity())
            std::erase_if(list, std::not_fn(&Listener::IsAlive));
        return list.emplace_back(Listener{std::move(owner), SubscriptionId{++lastId}, std::move(call)}).id;
    }

    void RemoveIf(const auto& predicate)
    {
        if (listeners)
            std::erase_if(EditableList(), predicate);
    }

    List& EditableList()
    {
        if (!listeners)
            listeners = std::make_shared<List>();
        else if (listeners.use_count() > 1)
            listeners = std::make_shared<List>(*listeners);
        return *listeners;
    }

    std::shared_ptr<List> listeners;
    int lastId = 0;
};

} // namespace sawline
