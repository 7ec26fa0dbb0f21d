#include "playtest/State.h"

#include "engine/scene/Time.h"
#include "playtest/Failure.h"

#include <compare>

namespace sawline::playtest {
namespace {

// Numbers have an order, whether they are written with a fraction or not. All else is only equal or not.
std::partial_ordering Compare(const JsonValue& left, const JsonValue& right)
{
    if (left.AsNumber() && right.AsNumber())
        return *left.AsNumber() <=> *right.AsNumber();
    return left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

bool Satisfies(std::partial_ordering order, std::string_view comparison)
{
    const std::map<std::string_view, bool> outcomes = {{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                                       {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    if (!outcomes.contains(comparison))
        throw Failure("\"{}\" is none of ==, !=, <, <=, > and >=", comparison);
    return outcomes.at(comparison);
}

} // namespace

JsonValue ReadState()
{
    JsonValue state;
    state["time"] = std::round(Time::UnscaledNow() * 1000) / 1000;
    return state;
}

void CheckState(std::string_view member, std::string_view comparison, std::string_view value)
{
    const JsonValue state = ReadState();
    const JsonValue* actual = state.Find(member);
    if (!actual)
        throw Failure("the state has no member \"{}\"", member);
    if (!Satisfies(Compare(*actual, JsonValue::Parse(value)), comparison))
        throw Failure("{} is {}", member, actual->Write());
}

} // namespace sawline::playtest
