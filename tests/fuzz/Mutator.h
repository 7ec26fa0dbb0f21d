#pragma once

#include "engine/assets/JsonValue.h"
#include "engine/math/Random.h"
#include "fuzz/FuzzInput.h"

namespace sawline::fuzz {

// Changes an input in a few places. Random bytes hardly ever get past a parser, so most changes keep JSON well-formed
// and put into it what the code behind the parser may not expect.
class Mutator {
public:
    using BytesMutation = std::function<void(std::string&)>;

    Mutator(uint64_t seed, float shareOfBytes, BytesMutation mutateBytes)
        : random(seed), shareOfBytes(shareOfBytes), mutateBytes(std::move(mutateBytes))
    {
    }

    void Mutate(FuzzInput& input);

private:
    void MutateContent(std::string& content);
    void MutateSomewhereIn(JsonValue& json);
    void MutateList(JsonValue::Array& list);
    JsonValue OtherNumber(const JsonValue& number);
    JsonValue AnyValue();

    bool Chance(float share) { return random.Value() < share; }
    auto Pick(auto& range) { return std::next(std::begin(range), random.Range(0, static_cast<int>(std::size(range)))); }

    RandomGenerator random;
    float shareOfBytes;
    BytesMutation mutateBytes;
};

} // namespace sawline::fuzz
