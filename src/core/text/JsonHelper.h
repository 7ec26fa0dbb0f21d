#pragma once

#include "engine/assets/JsonWriter.h"

namespace sawline {

// Lists that are stored as the object {"Items":[...]}, as the level layouts are.
namespace JsonHelper {

inline constexpr auto itemsMember = "Items";

// Nothing when the text holds no list. Throws a DataError when it is not JSON, or an element does not fit.
template<class T>
std::optional<std::vector<T>> FromJsonToCollection(std::string_view json)
{
    const JsonValue wrapper = json.empty() ? JsonValue() : JsonValue::Parse(json);
    const JsonValue* items = wrapper.Find(itemsMember);
    return items ? FromJson<std::optional<std::vector<T>>>(*items, itemsMember) : std::nullopt;
}

template<class T>
std::string CollectionToJson(const std::vector<T>& items, bool prettyPrint = false)
{
    JsonValue wrapper;
    wrapper[itemsMember] = ToJson(items);
    return wrapper.Write(prettyPrint ? JsonValue::Layout::Indented : JsonValue::Layout::Compact);
}

} // namespace JsonHelper

} // namespace sawline
