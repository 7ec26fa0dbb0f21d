#pragma once

#include "progression/attributes/model/AttributeCatalog.h"

namespace sawline::PerformanceTest {

enum class TestType { Fps, Geometry };
BOOST_DESCRIBE_ENUM(TestType, Fps, Geometry)

// One measuring run over one or more levels.
struct PerformanceTestConfig {
    PerformanceTest::TestType TestType = TestType::Fps;
    std::string TestName = "Placeholder";
    float RecordsIntervalInLevelPercent = 25;
    std::vector<const AttributeConfig*> AttributeConfigs; // granted at each level start of a frame-rate test

    // For the driver.
    bool RequiresOfflineMode = true;
    bool SendToTelegram = true;
    float WarmpUpTime = 30;

    float MeasurementInterval() const { return RecordsIntervalInLevelPercent / 100; }
    bool IsFpsTest() const { return TestType == TestType::Fps; }

    void Validate() const
    {
        Require(RecordsIntervalInLevelPercent > 0, "RecordsIntervalInLevelPercent", "must be above 0");
    }
};
BOOST_DESCRIBE_STRUCT(PerformanceTestConfig, (),
                      (TestType, TestName, RecordsIntervalInLevelPercent, AttributeConfigs, RequiresOfflineMode,
                       SendToTelegram, WarmpUpTime))

} // namespace sawline::PerformanceTest
