/*
 * Pins down the conventions for numbers on which other code relies: rounding, printing, random
 * ranges, rotation angles and curves. Rounding to an integer and rounding for a text treat halves
 * differently on purpose, and each has its own test.
 */
#include "engine/math/Curve.h"
#include "engine/math/Format.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"

#include <gmock/gmock.h>

#include <set>

namespace sawline::test {
namespace {

TEST(Numbers, IntegersRoundHalvesToEvenAndFloatsStayFloats)
{
    // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. Values beyond the range
    // stop at its limit.
    for (const auto [value, expected] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, INT32_MAX}})
        EXPECT_EQ(RoundToInt(value), expected) << value;
    // As a double, the product of 1.95f and 20 lies slightly above 39 and would round up to 40.
    // Rounded to a float it is exactly 39, so it must not be computed in higher precision.
    EXPECT_EQ(CeilToInt(1.95f * 20), 39);
}

TEST(Numbers, TextsRoundHalvesAwayFromZeroAndPrintShortest)
{
    // 9.995f is stored slightly below 9.995 and must still print as 10.00. A negative value that
    // rounds to zero loses its sign, and trimming removes zeros after the point only, not those of
    // 100.
    const std::pair<std::string, std::string> cases[] = {
        {ToFixed(0.125, 2), "0.13"},   {ToFixed(2.5, 0), "3"},     {ToFixed(-2.5, 0), "-3"},
        {ToFixed(9.995f, 2), "10.00"}, {ToFixed(-0.04, 1), "0.0"}, {ToTrimmed(100.04, 1), "100"},
        {ToText(0.035f), "0.035"},     {ToText(2.0), "2"},         {ToText(1e20), "1E+20"},
        {ToText(true), "True"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Random, IntegerRangesAreOpenAtTheTopAndTheStateRestores)
{
    Random::InitState(7);
    std::set<int> seen;
    // 200 draws are plenty to meet all three values, and the fixed seed makes each run draw the
    // same ones.
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));

    const uint64_t state = Random::State();
    const float first = Random::Value();
    Random::Restore(state);
    EXPECT_EQ(Random::Value(), first);
}

TEST(Rotation, YawTurnsForwardToRightAndAnglesReadBackPositive)
{
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Axis::forward, Axis::right), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Axis::forward, Axis::down), 1e-5f);
    // Angles are in degrees, and -20 reads back as 340.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 200, 30})), Vec3(340, 200, 30)), 1e-3f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation(Axis::left)), Vec3(0, 270, 0)), 1e-3f);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting)
{
    // The flat stretch between two steep flanks is where a smooth curve would tend to swing above
    // 1. Times before the first and after the last key are tried as well.
    const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}};
    for (float time = -0.5f; time < 1.5f; time += 0.01f)
        EXPECT_THAT(curve.Evaluate(time), testing::AllOf(testing::Ge(0), testing::Le(1))) << time;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    // Two keys give a straight line: a quarter of the way from 2 to 10 is 4.
    EXPECT_FLOAT_EQ((Curve{{0, 2}, {4, 10}}).Evaluate(1), 4);
}

} // namespace
} // namespace sawline::test
