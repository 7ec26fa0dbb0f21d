/*
 * Changes one to six contents of an input, each either as raw bytes or as a JSON tree. For a tree
 * it walks down from the root by random picks, changes the value where it stops, and writes the
 * whole tree back as text. A content that does not parse is changed as bytes instead.
 */
#include "fuzz/Mutator.h"

#include "engine/assets/JsonReader.h"

namespace sawline::fuzz {
namespace {

constexpr int mostChanges = 6;
constexpr int64_t wholeEdges[] = {0, 1, -1, 2, 16, 255, 1000, -1000, 1'000'000, INT32_MAX - 1, INT32_MAX, INT32_MIN};
constexpr double fractionEdges[] = {0, -1, 0.5, -0.5, 1e-30, 1e-300, 1e6, 3e9, 1e19, 3e38, -3e38, 1e39, 1.7e308};

} // namespace

void Mutator::Mutate(FuzzInput& input)
{
    // Range leaves out its upper end. An erased content can be the last one, hence the second
    // condition.
    for (int left = random.Range(1, mostChanges + 1); left > 0 && !input.empty(); --left) {
        // A long content has more in it that can be wrong.
        const auto first = Pick(input), second = Pick(input);
        // Of two different contents the longer is taken three times in four: always if it was
        // picked first, and half the time if it was picked second.
        auto& [name, content] = *(Chance(0.5f) && second->second.size() > first->second.size() ? second : first);
        if (Chance(0.02f))
            input.erase(std::string(name));
        else
            MutateContent(content);
    }
}

void Mutator::MutateContent(std::string& content)
{
    if (Chance(shareOfBytes))
        return mutateBytes(content);
    try {
        JsonValue json = JsonValue::Parse(content);
        MutateSomewhereIn(json);
        content = json.Write();
    } catch (const DataError&) {
        mutateBytes(content);
    }
}

void Mutator::MutateSomewhereIn(JsonValue& json)
{
    // Checked anew at each level, so whole branches get replaced too. Empty objects and lists,
    // booleans and null fall through to the last branch and become any value.
    if (Chance(0.02f)) {
        json = AnyValue();
    } else if (auto* members = json.As<JsonValue::Object>(); members && !members->empty()) {
        if (Chance(0.03f))
            members->erase(std::string(Pick(*members)->first));
        else
            MutateSomewhereIn(Pick(*members)->second);
    } else if (auto* list = json.As<JsonValue::Array>(); list && !list->empty()) {
        MutateList(*list);
    } else if (auto* text = json.As<std::string>()) {
        mutateBytes(*text);
    } else {
        json = json.AsNumber() ? OtherNumber(json) : AnyValue();
    }
}

void Mutator::MutateList(JsonValue::Array& list)
{
    // One in ten loses an element, 18 in a hundred gain copies of one, usually a single copy but
    // at times up to 199, and the other 72 change inside an element.
    if (Chance(0.1f))
        list.erase(Pick(list));
    else if (Chance(0.2f))
        list.insert(Pick(list), Chance(0.2f) ? random.Range(2, 200) : 1, JsonValue(*Pick(list)));
    else
        MutateSomewhereIn(*Pick(list));
}

JsonValue Mutator::OtherNumber(const JsonValue& number)
{
    const int64_t* whole = number.As<int64_t>();
    if (!whole)
        return Chance(0.7f) ? *Pick(fractionEdges) : *number.As<double>() * random.Range(-1.0f, 10.0f);
    if (Chance(0.5f))
        return *Pick(wholeEdges);
    // Either flips one of the lowest eleven bits, as in 4 ^ 8 = 12, or moves the number by at most
    // 8. The remainder comes first so that the sum cannot overflow: 5'000'000'000 becomes
    // 705'032'706 before the step.
    return Chance(0.5f) ? *whole ^ int64_t { 1 } << random.Range(0, 11) : *whole % INT32_MAX + random.Range(-8, 9);
}

JsonValue Mutator::AnyValue()
{
    const JsonValue values[] = {nullptr,           true,      "",        JsonValue::Array(),  JsonValue::Object(),
                                *Pick(wholeEdges), INT64_MIN, INT64_MAX, *Pick(fractionEdges)};
    return *Pick(values);
}

} // namespace sawline::fuzz
