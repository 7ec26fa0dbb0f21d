/*
 * Samples frame times and the cubes on the track every frame, and turns them into one result per
 * chunk of level progress. Tester drives it: StartChunk clears the samples and takes a battery
 * reading, UpdateBeforeTryTestNewChunk adds a frame, and BuildChunkResultInfo reads the samples
 * before the next StartChunk. The header instead compares the present with the reading from the
 * tester's construction.
 */
#include "devtools/performance/FpsTester.h"

#include "devtools/performance/DeviceFunctionalityProvider.h"
#include "devtools/performance/FormattingRegistry.h"
#include "engine/platform/Platform.h"
#include "progression/attributes/system/AttributeSystem.h"
#include "world/collectables/CollectableResourcesConfig.h"

namespace sawline::PerformanceTest {

using namespace FormattingRegistry;

namespace {

constexpr float unknown = -1;

// The available memory is read once, when the struct is made, so both figures below come from the
// same moment. With 8 GB in total and 6 available, they give 2 GB and 25%.
struct MemoryUse {
    float totalGigabytes = static_cast<float>(Platform::ThisDevice().Facts().memoryMegabytes) / 1024;
    float available = DeviceFunctionalityProvider::GetAvailableMemory();

    // Without this check an unknown -1 would be subtracted, and 8 GB in total would read as 9 in
    // use.
    float UsedGigabytes() const { return available < 0 ? unknown : totalGigabytes - available; }
    float UsedPercent() const { return available < 0 ? unknown : UsedGigabytes() / totalGigabytes * 100; }
};

} // namespace

FpsTester::BatteryReading FpsTester::BatteryReading::Now()
{
    const float level = Platform::ThisDevice().Battery().level;
    // The level is a fraction, so 0.8 becomes 80. A negative one must not be scaled, or -1 would
    // turn into -100.
    return {level < 0 ? unknown : level * 100, DeviceFunctionalityProvider::GetBatteryTemperature()};
}

// Each row that BuildChunkResultInfo fills needs its title here; the level and chunk rows come
// from the table builder itself.
FpsTester::FpsTester(PerformanceTestConfig config)
    : Tester(std::move(config), {{TableRawType::MinFps, "Min fps"},
                                 {TableRawType::MaxFps, "Max fps"},
                                 {TableRawType::AverageFps, "Average fps"},
                                 {TableRawType::Temperature, "Temperature"},
                                 {TableRawType::UsedMemory, "Used memory"},
                                 {TableRawType::BatteryLevel, "Battery level"}})
{
}

void FpsTester::OnStartLevelTest()
{
    // The base opens the level's section in the results and starts its first chunk.
    Tester::OnStartLevelTest();
    AttributeSystem::Instance->AddAttributes(config.AttributeConfigs);
}

void FpsTester::StartChunk()
{
    fpsCounter.Reset();
    cubesAmount = maxCubesAmount = 0;
    chunkStart = BatteryReading::Now();
}

void FpsTester::UpdateBeforeTryTestNewChunk()
{
    const int cubes = CollectableResourcesConfig::Shared().CollectablesOnTrack();
    cubesAmount += cubes;
    maxCubesAmount = std::max(maxCubesAmount, cubes);
    // Unscaled time keeps the frame rate right when the game's time scale is changed.
    fpsCounter.CountFrame(Time::UnscaledDelta());
}

Tester::ChunkTestResultInfo FpsTester::BuildChunkResultInfo() const
{
    const BatteryReading now = BatteryReading::Now();
    const MemoryUse memory;
    // These texts are made once, so the log and the table show the same values. The used memory
    // differs: its percentage has one decimal in the log and none in the table.
    const std::string minFps = ToFixed(fpsCounter.MinFps, FpsFormat);
    const std::string maxFps = ToFixed(fpsCounter.MaxFps, FpsFormat);
    const std::string averageFps = ToFixed(fpsCounter.AverageFps(), FpsFormat);
    const std::string battery = fmt::format("{0}% -> {1}%", ToText(chunkStart.percent), ToText(now.percent));
    const std::string temperature = ToFixed(chunkStart.temperature, TemperatureFormat) + "°C -> " +
                                    ToFixed(now.temperature, TemperatureFormat) + "°C";

    return {.lines = fmt::format(
                "Min fps: {}\nMax fps: {}\nAverage fps: {}\nAverage cubes amount: {}\n"
                "Max cubes amount: {}\nBattery level: {}\nTemperature: {}\nUsed memory: {}% ({}/{}gb)\n",
                minFps, maxFps, averageFps, ToFixed(static_cast<double>(cubesAmount) / fpsCounter.FramesAmount, 0),
                maxCubesAmount, battery, temperature, ToFixed(memory.UsedPercent(), MemoryFormat),
                ToFixed(memory.UsedGigabytes(), MemoryFormat), ToFixed(memory.totalGigabytes, MemoryFormat)),
            .cells = {{TableRawType::MinFps, minFps},
                      {TableRawType::MaxFps, maxFps},
                      {TableRawType::AverageFps, averageFps},
                      {TableRawType::Temperature, temperature},
                      {TableRawType::UsedMemory, ToFixed(memory.UsedPercent(), PercentsFormat) + "%"},
                      {TableRawType::BatteryLevel, battery}}};
}

std::string FpsTester::BuildTestResultHeader(bool wasInternetDuringTest) const
{
    const auto escape = TextTestResultsBuilder::Escape;
    // A value of 0 or less counts as unknown and shows as -1.0, while 6144 MB over 1024 shows as
    // 6.0.
    const auto scaled = [](int value, float unit, int decimals) {
        return ToFixed(value > 0 ? static_cast<float>(value) / unit : unknown, decimals);
    };
    const DeviceFacts device = Platform::ThisDevice().Facts();
    const BatteryReading now = BatteryReading::Now();

    return "<b>Build:</b> " + escape(config.TestName) + "\n<b>Device:</b> " + escape(device.model) +
           fmt::format("\n<b>Gpu:</b> {} ({}GB)\n", escape(device.graphicsDevice),
                       scaled(device.graphicsMemoryMegabytes, 1024, MemoryFormat)) +
           fmt::format("<b>Cpu:</b> {} ({}GHz)\n", escape(device.processor),
                       scaled(device.processorMegahertz, 1000, FrequencyFormat)) +
           fmt::format("<b>Internet during test:</b> {0}\n", ToText(wasInternetDuringTest)) +
           fmt::format("<b>Charging battery:</b> {0}\n", ToText(Platform::ThisDevice().Battery().isCharging)) +
           fmt::format("<b>Battery level:</b> {0}% -> {1}%\n", ToText(testStart.percent), ToText(now.percent)) +
           fmt::format("<b>Battery temperature:</b> {0}°C -> {1}°C\n", ToText(testStart.temperature),
                       ToText(now.temperature));
}

} // namespace sawline::PerformanceTest
