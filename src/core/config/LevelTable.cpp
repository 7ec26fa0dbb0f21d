/*
 * Reads a per-level table, either from a plain list or by expanding a growth rule, and looks
 * values up by level.
 */
#include "core/config/LevelTable.h"

#include "engine/assets/JsonReader.h"
#include "engine/math/Math.h"

namespace sawline {

namespace {

struct TableRule {
    double first = 1;
    double growth = 1;
    double step = 0;
    int count = 1;
    int digits = 6;

    void Validate() const
    {
        // Values that start above 0 and never fall keep the logarithm in RoundToDigits defined.
        Require(first > 0 && growth >= 1 && step >= 0, "first", "must start above 0 and not fall");
    }
};
BOOST_DESCRIBE_STRUCT(TableRule, (), (first, growth, step, count, digits))

double RoundToDigits(double value, int digits)
{
    // For 1234.5 and 2 digits the unit is 100, so 12.345 rounds to 12 and gives 1200.
    const double unit = std::pow(10.0, std::floor(std::log10(value)) + 1 - digits);
    return Round(value / unit) * unit;
}

std::vector<double> Expand(const TableRule& rule)
{
    std::vector<double> values;
    // Growth continues from the unrounded value. With 10, 1.2, 5 and 2 digits, 35.48 is stored as
    // 35 but leads to 47.576, stored as 48; from 35 it would be 47.
    for (double value = rule.first; std::ssize(values) < rule.count; value = value * rule.growth + rule.step)
        values.push_back(RoundToDigits(value, rule.digits));
    return values;
}

} // namespace

double LevelTable::At(int level) const
{
    return values[Clamp(level, 1, Count()) - 1];
}

void ReadJson(const JsonReader& reader, LevelTable& result)
{
    result.values = reader.value.Find("first") ? Expand(reader.Read<TableRule>()) : reader.Read<std::vector<double>>();
    // A rule with a count of 0 also ends here; At needs at least one value to clamp to.
    if (result.values.empty())
        reader.Fail("must have at least one value");
}

} // namespace sawline
