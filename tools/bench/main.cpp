// bench [--json]: measures the real game and prints each figure beside its budget. With --json the last line is all of
// them as one object.

#include "bench/Measurements.h"
#include "engine/math/Format.h"
#include "playtest/OwnProcess.h"
#include "progression/levels/LevelNamesProvider.h"

#include <algorithm>
#include <array>
#include <cstdlib>

// The sanitizers bring allocators of their own, and then nothing is counted.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size)
{
    ++sawline::bench::allocationCount;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
#endif

namespace sawline::bench {
namespace {

using playtest::RunInOwnProcess;

constexpr std::pair<const char*, double> budgets[] = {
    {"frameMedianMs", 0.5},   {"frameP99Ms", 2},
    {"fieldScaling", 1.5},    {"allocationsPerFrame", 10},
    {"triangles", 120'000},   {"drawCalls", 150},
    {"drawMedianMs", 16.7},   {"startMs", 1000},
    {"levelChangeMs", 300},   {"saveMs", 5},
    {"memoryMb", 100},        {"memoryGrowth", 1.05},
    {"inventoryOpenMs", 100}, {"inventoryScrollMs", 16.7},
};

using Figures = OrderedMap<std::string, double>;

// Where a figure is measured more than once, the worst counts.
void Take(Figures& figures, const JsonValue& measured)
{
    for (const auto& [key, value] : *measured.As<JsonValue::Object>())
        figures[key] = std::max(figures[key], value.AsNumber().value());
}

// The inventory opens once in a run, and a stall of the machine can double that: of three fresh runs, the middle
// opening counts. The scrolling, already a median of many frames, counts at its worst.
void TakeRichInventory(Figures& figures)
{
    std::array<double, 3> openings{};
    for (double& opening : openings) {
        const JsonValue run = RunInOwnProcess(MeasureRichInventory);
        opening = run.Find("inventoryOpenMs")->AsNumber().value();
        Take(figures, run);
    }
    std::ranges::sort(openings);
    figures["inventoryOpenMs"] = openings[1];
}

Figures MeasureAll()
{
    Figures figures;
    Take(figures, RunInOwnProcess([] { return MeasureHeavyField(100); }));
    Figures smallField;
    Take(smallField, RunInOwnProcess([] { return MeasureHeavyField(32); }));
    figures["fieldScaling"] = figures.at("frameMedianMs") / smallField.at("frameMedianMs");

    Take(figures, RunInOwnProcess(MeasureLevelChanges));
    Take(figures, RunInOwnProcess(MeasureStart));
    TakeRichInventory(figures);
    for (int level = 1; level <= std::ssize(LevelNamesProvider::LevelNames); ++level)
        Take(figures, RunInOwnProcess([level] { return MeasureDrawing(level); }));
    return figures;
}

void Print(const Figures& figures, bool withJson)
{
    JsonValue json;
    for (const auto& [key, budget] : budgets) {
        const double figure = figures.at(key);
        fmt::print("{:<20} {:>10}  at most {:<8}{}\n", key, ToTrimmed(figure, 3), ToText(budget),
                   figure > budget ? "MISSED" : "");
        json[key] = figure;
    }
    if (withJson)
        fmt::print("{}\n", json.Write());
}

} // namespace
} // namespace sawline::bench

int main(int argc, char** argv)
try {
    const bool withJson = argc == 2 && argv[1] == std::string_view("--json");
    if (argc > 1 && !withJson) {
        fmt::print(stderr, "usage: bench [--json]\n");
        return 2;
    }
    sawline::bench::Print(sawline::bench::MeasureAll(), withJson);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
}
