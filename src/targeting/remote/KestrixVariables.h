#pragma once

#include "engine/assets/JsonValue.h"

#include <memory>

namespace sawline {

// A remote variable, as the registry sees it.
class VarKX {
public:
    virtual ~VarKX() = default;

    // A value of another kind is ignored.
    virtual void SetValue(const JsonValue& value) = 0;
};

// The remote variables by name. They stay registered for the whole process.
namespace KestrixVariables {

// The value of the last reply that was applied, in this run or an earlier one; null when there is none.
JsonValue GetValueOfName(std::string_view name);
// Takes either kind. Throws when the name is taken.
void AddFloatValue(const std::string& name, std::shared_ptr<VarKX> value);
// Applies the values of a reply, and saves them all, also those that nobody has registered.
void UpdateValues(const JsonValue::Object& newValues);

} // namespace KestrixVariables

} // namespace sawline
