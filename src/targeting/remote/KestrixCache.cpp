#include "targeting/remote/KestrixCache.h"

#include "engine/assets/JsonWriter.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace sawline::KestrixCache {

namespace {

constexpr auto fileName = "KXCache.json";

std::optional<std::vector<KXRequest>> loadedRequests;

std::vector<KXRequest>& Requests()
{
    if (!loadedRequests)
        LoadCache();
    return *loadedRequests;
}

// An older client wrote each request as a text that holds its JSON.
KXRequest ConvertOldRequest(const JsonValue& element)
{
    const std::string* text = element.As<std::string>();
    return FromJson<KXRequest>(text ? JsonValue::Parse(*text) : element, fileName);
}

std::vector<KXRequest> ReadCache()
{
    try {
        const std::string text = Platform::Files().FileExists(fileName) ? Platform::Files().Read(fileName) : "";
        const JsonValue json = text.empty() ? JsonValue() : JsonValue::Parse(text);
        std::vector<KXRequest> requests;
        if (!json.IsNull())
            std::ranges::transform(JsonReader(json, fileName).Elements(), std::back_inserter(requests),
                                   ConvertOldRequest);
        // No reply could ever name a request without a hash, and it would hold up all behind it.
        std::erase_if(requests, [](const KXRequest& request) {
            return !request.contains(KXKeys::hash) || !request.at(KXKeys::hash).As<std::string>();
        });
        return requests;
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("The request queue starts empty: ") + error.what());
        return {};
    }
}

void SaveCache()
{
    try {
        Platform::Files().WriteAtomically(fileName, ToJson(Requests()).Write(JsonValue::Layout::Indented));
    } catch (const FileError&) {
        // The queue goes on in memory, and its next change tries again.
    }
}

void MarkDelayed(KXRequest& request)
{
    if (!request.contains(KXKeys::delay))
        request[KXKeys::delay] = 0;
}

} // namespace

void LoadCache()
{
    loadedRequests = ReadCache();
    AddDelay();
}

bool HasCacheRequest()
{
    return !Requests().empty();
}

KXRequest GetOldestRequest()
{
    const KXRequest* oldest = &Requests().at(0);
    std::optional<LocalTime> earliest = CreationTimeOf(*oldest);
    for (const KXRequest& request : Requests()) {
        const std::optional<LocalTime> time = CreationTimeOf(request);
        if (earliest && time && *time < *earliest) {
            oldest = &request;
            earliest = time;
        }
    }
    return *oldest;
}

void AddRequest(KXRequest request, bool withDelay)
{
    if (withDelay)
        MarkDelayed(request);
    Requests().push_back(std::move(request));
    SaveCache();
}

void RemoveRequest(const std::string& hash)
{
    std::erase_if(Requests(), [&](const KXRequest& request) {
        const JsonValue* own = request.Find(KXKeys::hash);
        return own && *own == JsonValue(hash);
    });
    SaveCache();
}

void AddDelay()
{
    std::ranges::for_each(Requests(), MarkDelayed);
    SaveCache();
}

void AddCohort(const std::string& cohort)
{
    for (KXRequest& request : Requests())
        request[KXKeys::cohort] = cohort;
    SaveCache();
}

void Clear()
{
    if (!Platform::Files().FileExists(fileName))
        return;
    Log::Message("Cache Clear");
    Platform::Files().DeleteFile(fileName);
}

} // namespace sawline::KestrixCache
