/*
 * Appends each event to a file as one JSON line and holds the file near its configured limit. The
 * size is counted in memory, so the whole log is read only when it has to be measured or trimmed.
 */
#include "targeting/standins/AnalyticsLog.h"

#include "core/config/ServicesConfig.h"
#include "engine/platform/Platform.h"

namespace sawline::AnalyticsLog {

namespace {

// Empty before the first append of a run and after a file error; the next append then measures the
// file again.
std::optional<size_t> knownSize;

std::string ReadLog()
{
    return Platform::Files().FileExists(fileName) ? Platform::Files().Read(fileName) : "";
}

// Keeps whole lines only, so it also drops one that a kill has cut short. Returns the new size.
size_t TrimTo(size_t maxBytes)
{
    const std::string log = ReadLog();
    // With no newline at all, rfind gives npos, and npos + 1 wraps to 0, so nothing is kept.
    std::string_view kept = std::string_view(log).substr(0, log.rfind('\n') + 1);
    // The search starts one byte early so that a line beginning exactly at the cut survives. For
    // "aaaa\nbbbb\n" and a maximum of 5, it starts at 10 - 5 - 1 = 4, finds the newline there and
    // leaves "bbbb\n".
    if (kept.size() > maxBytes)
        kept.remove_prefix(kept.find('\n', kept.size() - maxBytes - 1) + 1);
    if (kept.size() != log.size())
        Platform::Files().WriteAtomically(fileName, kept);
    return kept.size();
}

} // namespace

void Append(std::string_view service, std::string_view name, JsonValue parameters)
{
    const JsonValue event =
        JsonValue::Object{{"service", service}, {"name", name}, {"parameters", std::move(parameters)}};
    const std::string line = event.Write() + '\n';
    const size_t limit = Config<ServicesConfig>().standIns.analyticsLogBytes;
    try {
        if (!knownSize)
            knownSize = TrimTo(limit);
        // Cutting to half leaves room for many appends before the next rewrite.
        if (*knownSize + line.size() > limit)
            knownSize = TrimTo(limit / 2);
        Platform::Files().Append(fileName, line);
        *knownSize += line.size();
    } catch (const FileError&) {
        knownSize.reset();
    }
}

} // namespace sawline::AnalyticsLog
