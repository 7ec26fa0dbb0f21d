/*
 * Lets a component start, track and stop its routines, and passes changes of its state on to
 * Lifecycle. Routines and tasks share one list and differ only in their kind, which decides what
 * StopAllRoutines ends.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineRun.h"
#include "engine/scene/TypeName.h"

#include <fmt/core.h>

namespace sawline {

Component::~Component()
{
    // Relies on Stop taking the run off the list; otherwise the loop would not end.
    while (!routines.empty())
        routines.back()->Stop();
}

void Component::SetEnabled(bool value)
{
    isEnabled = value;
    Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    RoutineHandle handle;
    RoutineRun::Start(*this, std::move(routine), RoutineRun::Kind::Routine, handle);
    return handle;
}

RoutineHandle Component::StartTask(Routine routine)
{
    RoutineHandle handle;
    RoutineRun::Start(*this, std::move(routine), RoutineRun::Kind::Task, handle);
    return handle;
}

void Component::StopAllRoutines()
{
    const auto isRoutine = [](const RoutineRun* run) { return run->kind == RoutineRun::Kind::Routine; };
    // Searches afresh after every Stop, which changes the list and may invalidate iterators. Tasks
    // are passed over.
    for (auto run = routines.end(); (run = std::ranges::find_if(routines, isRoutine)) != routines.end();)
        (*run)->Stop();
}

void Component::LogCurrentException(const char* activity) const
{
    std::string reason = "unknown exception";
    try {
        // Throws the exception being handled once more to learn its type, so this may only be
        // called while one is being handled; otherwise the program terminates.
        throw;
    } catch (const std::exception& exception) {
        reason = exception.what();
    } catch (...) {
    }
    Log::Write(LogLevel::Exception,
               fmt::format("{} (in {} of {} on {})", reason, activity, TypeName(typeid(*this)), object->Path()));
}

void InstantiateWith(const std::function<void()>& builder)
{
    Lifecycle::Build(builder);
}

} // namespace sawline
