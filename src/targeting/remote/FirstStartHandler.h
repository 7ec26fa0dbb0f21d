#pragma once

#include "targeting/remote/BaseParams.h"
#include "targeting/remote/KestrixSave.h"

// The first start lasts until the service's first reply or failure.
namespace sawline::FirstStartHandler {

inline bool IsFirstStart()
{
    return !KestrixSave::ExistFirstStart();
}

inline void FirstStartOK()
{
    KestrixSave::SaveFirstStart();
}

inline void FirstStartError()
{
    KestrixSave::SaveFirstStart();
    BaseParams::AddCohort(KXCohorts::forcedControl);
}

} // namespace sawline::FirstStartHandler
