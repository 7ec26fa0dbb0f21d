#pragma once

#include "engine/math/Format.h"
#include "engine/scene/Event.h"
#include "targeting/remote/KestrixVariables.h"

namespace sawline {

// A value that the remote-configuration service may change. It starts from the last value received, or else from its
// default. The registry shares it, so it goes on hearing replies after this handle is gone.
// `Received` is the only kind of JSON value that it takes.
template<class T, class Received>
class RemoteVariable {
public:
    using OnValueChanged = std::function<void(T)>;

    // The callback gets the starting value at once. Throws when the name is taken.
    RemoteVariable(T defaultValue, const std::string& name, OnValueChanged onChanged = {})
    {
        state->value = defaultValue;
        state->SetValue(KestrixVariables::GetValueOfName(name));
        KestrixVariables::AddFloatValue(name, state);
        if (onChanged)
            OnChanged().SubscribeForever(std::move(onChanged));
        ValueChanged();
    }

    T Value() const { return state->value; }
    operator T() const { return Value(); }
    std::string ToString() const { return ToText(Value()); }

    // Raised by every reply that carries the variable, changed or not.
    Event<T>& OnChanged() const { return state->onChanged; }

    // Tells nobody, until ValueChanged is called.
    void SetValue(T value) { state->value = value; }
    void ValueChanged() const { OnChanged().Raise(Value()); }

private:
    struct State : VarKX {
        T value{};
        Event<T> onChanged;

        void SetValue(const JsonValue& json) override
        {
            if (const Received* received = json.As<Received>()) {
                value = static_cast<T>(*received);
                onChanged.Raise(value);
            }
        }
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

// A reply's whole number reaches a float variable only in the next run, when it is read back as a double.
using FloatKX = RemoteVariable<float, double>;
using BoolKX = RemoteVariable<bool, bool>;

} // namespace sawline
