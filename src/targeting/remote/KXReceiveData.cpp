#include "targeting/remote/KXReceiveData.h"

#include "engine/assets/JsonReader.h"

#include <cctype>

namespace sawline {

namespace {

JsonValue MemberInAnyCase(const JsonValue::Object& members, std::string_view lowerCaseName)
{
    const auto toLower = [](unsigned char character) { return std::tolower(character); };
    for (const auto& [name, value] : members)
        if (std::ranges::equal(name, lowerCaseName, {}, toLower))
            return value;
    return {};
}

// An id may come as a number.
std::optional<std::string> TextOf(const JsonValue& value)
{
    return value.AsNumber() ? value.Write() : FromJson<std::optional<std::string>>(value);
}

} // namespace

std::optional<KXReceiveData> KXReceiveData::Parse(std::string_view text)
{
    try {
        const auto members = FromJson<JsonValue::Object>(JsonValue::Parse(text));
        if (members.empty())
            return std::nullopt;
        return KXReceiveData{.Vars = FromJson<std::optional<JsonValue::Object>>(MemberInAnyCase(members, "vars")),
                             .Hash = TextOf(MemberInAnyCase(members, "hash")),
                             .Cohort = TextOf(MemberInAnyCase(members, "cohort")),
                             .Country_code = TextOf(MemberInAnyCase(members, "country_code")),
                             .Experiment_id = TextOf(MemberInAnyCase(members, "experiment_id"))};
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace sawline
