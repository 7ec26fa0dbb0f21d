#pragma once

#include "engine/scene/Component.h"
#include "persistence/LongtermValue.h"

namespace sawline {

// Counts the time played, in whole minutes. All values are seconds.
class TimeTracker : public Component {
public:
    static inline LongtermValue<int> TotalPlayTime{Module::UserMetrics, "playTime"};
    // The total at which the active level began.
    static inline LongtermValue<int> LevelStartTime{Module::UserMetrics, "levelStartTime"};

    static int LevelPlayTime() { return TotalPlayTime.Get() - LevelStartTime.Get(); }
    static void ResetTimer() { LevelStartTime.Set(TotalPlayTime.Get()); }

private:
    int Priority() const override { return 100; }
    void OnCreate() override { StartTask(CountMinutes()); }

    static Routine CountMinutes();
};

} // namespace sawline
