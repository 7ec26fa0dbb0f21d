#include "targeting/remote/KestrixVariables.h"

#include "targeting/remote/KestrixSave.h"

namespace sawline::KestrixVariables {

namespace {

OrderedMap<std::string, std::shared_ptr<VarKX>> variables;

} // namespace

JsonValue GetValueOfName(std::string_view name)
{
    const std::optional<JsonValue::Object> saved = KestrixSave::LoadVars();
    const JsonValue* value = saved ? saved->Find(name) : nullptr;
    return value ? *value : JsonValue();
}

void AddFloatValue(const std::string& name, std::shared_ptr<VarKX> value)
{
    if (variables.contains(name))
        throw std::logic_error("The remote variable \"" + name + "\" is already registered");
    variables[name] = std::move(value);
}

void UpdateValues(const JsonValue::Object& newValues)
{
    for (const auto& [name, value] : newValues)
        if (const std::shared_ptr<VarKX>* variable = variables.Find(name))
            (*variable)->SetValue(value);
    KestrixSave::SaveVars(newValues);
}

} // namespace sawline::KestrixVariables
