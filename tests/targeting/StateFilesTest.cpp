/*
 * Fixes how the remote configuration keeps its state on disk and what it makes of damaged files.
 * KestrixSave stores scrambled binary files that CryptData checks, while KestrixCache keeps its
 * queue as plain JSON. Remote variables start from the saved values and then follow updates. The
 * tests write file contents directly and load them through these classes, or save through the
 * classes and look at the bytes.
 */
#include "engine/platform/Platform.h"
#include "support/InterceptedFiles.h"
#include "targeting/remote/BaseParams.h"
#include "targeting/remote/CryptData.h"
#include "targeting/remote/KestrixCache.h"
#include "targeting/remote/KestrixSave.h"
#include "targeting/remote/RemoteVariable.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Exclusive-or with a repeating eight-character key undoes itself, so the same function reads
// stored files and prepares new ones.
std::string Scrambled(std::string bytes)
{
    for (size_t offset = 0; offset < bytes.size(); ++offset)
        bytes[offset] ^= "rockdust"[offset % 8];
    return bytes;
}

JsonValue::Object ObjectOf(std::string_view json)
{
    // The text must hold a JSON object, as the result is used without a check.
    return *JsonValue::Parse(json).As<JsonValue::Object>();
}

TEST(StateFiles, HaveTheStoredFormatAndKeepWhatCanBeStored)
{
    KestrixSave::SaveVersion();
    // After a leading byte come a four-byte count, lowest byte first, and then the entries: a
    // kind, a name with its length, and a text with its length. Three octal digits in \005 keep
    // the 1 that follows out of the escape.
    EXPECT_EQ(Scrambled(Platform::Files().Read("KXVersionHandler")), "\1\1\0\0\0\3\7Version\0051.2.6"s);

    JsonValue::Object vars = ObjectOf(R"({"none": null, "whole": 3, "nested": {"a": 1}, "flag": true})");
    // A length of 300 does not fit in one byte, so this covers longer length fields too.
    vars["long"] = std::string(300, 'x');
    KestrixSave::SaveVars(vars);
    // Null and nested values are dropped, while the rest survives and the whole number comes back
    // as 3.0.
    EXPECT_EQ(KestrixSave::LoadVars(), (JsonValue::Object{{"whole", 3.0}, {"flag", true}, {"long", vars["long"]}}));
}

TEST(StateFiles, ADamagedOneCountsAsAbsent)
{
    // An unknown kind after a good entry still leaves the file present. A broken count, a repeated
    // key or a length beyond the data makes the whole file count as missing.
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"no entries", "\1\0\0\0\0"s, true},
        {"an int and an unknown type", "\1\2\0\0\0\4\1a\7\0\0\0\x09"s, true},
        {"empty", "", false},
        {"cut after the count", "\1\1\0\0\0"s, false},
        {"a negative count", "\1\xFF\xFF\xFF\xFF"s, false},
        {"a repeated key", "\1\2\0\0\0\2\1a\1\2\1a\0"s, false},
        {"a length past the end", "\1\1\0\0\0\3\1a\xFF\xFF\xFF\xFF\7x"s, false}};
    for (const auto& [what, bytes, isPresent] : cases) {
        Platform::Files().Write("KXData", Scrambled(bytes));
        EXPECT_EQ(CryptData::ExistsSave("KXData"), isPresent) << what;
        // Holds for the readable files as well, since none of them contains a cohort.
        EXPECT_FALSE(KestrixSave::LoadCohort()) << what;
    }
}

TEST(StateFiles, AreNeverWrittenInPlace)
{
    auto& files = Platform::Replace<test::InterceptedFiles>();
    KestrixSave::SaveCohort("a");
    KestrixCache::AddRequest({{"hash", "first"}}, false);

    // A write that dies half way leaves its file empty.
    files.beforeChange = [](const FileSystem::Path& file) {
        std::filesystem::remove(Platform::DataFolder() / file);
        throw FileError("No space left on device");
    };
    // Both saves have to swallow the FileError, or the test would end here.
    KestrixSave::SaveCohort("b");
    KestrixCache::AddRequest({{"hash", "second"}}, false);

    // The hook removes the file it is given, so the old contents survive only if the saves were
    // writing to some other path than the live one.
    EXPECT_EQ(KestrixSave::LoadCohort(), "a");
    EXPECT_THAT(files.Read("KXCache.json"), testing::HasSubstr("first"));
}

TEST(RequestQueue, ReadsBothFormsOldestFirstAndStartsEmptyOnAnythingElse)
{
    // In the first case c and d share the earliest time and keep their order, a is two seconds
    // later, and b goes last because its time cannot be read. The second case holds requests as
    // JSON inside strings. Entries without a hash are skipped.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"hash": "a", "time": "01/02/2026 10:00:05"}, {"hash": "b", "time": "soon"},
             {"hash": "c", "time": "01/02/2026 10:00:03"}, {"hash": "d", "time": "01/02/2026 10:00:03"}])",
         "cdab"},
        {R"(["{\"hash\": \"a\"}", "{\"hash\": \"b\"}"])", "ab"},
        {R"([{"app": "no hash"}, {"hash": "a"}])", "a"},
        {R"([{"hash": "a")", ""},
        {"[1]", ""},
        {"null", ""},
        {"", ""}};
    for (const auto& [text, expected] : cases) {
        Platform::Files().Write("KXCache.json", text);
        KestrixCache::LoadCache();
        std::string order;
        while (KestrixCache::HasCacheRequest()) {
            const KXRequest request = KestrixCache::GetOldestRequest();
            // None of the stored requests has a delay, so it is added when the request is taken
            // from the queue.
            EXPECT_TRUE(request.contains("delay"));
            order += *request.at("hash").As<std::string>();
            // Removes the request just read by the last letter of the order, so the hashes must be
            // single letters.
            KestrixCache::RemoveRequest(order.substr(order.size() - 1));
        }
        EXPECT_EQ(order, expected) << text;
    }
}

TEST(RemoteVariables, StartFromTheSavedValueAndTakeOnlyTheirOwnKind)
{
    KestrixSave::SaveVars(ObjectOf(R"({"speed": 2, "flag": "yes"})"));
    std::vector<float> heard;
    // The variable itself is gone after this statement, but its callback stays registered and
    // hears later updates. That is also why a second "speed" throws below.
    FloatKX(1, "speed", [&](float value) { heard.push_back(value); });
    // The saved value is a text, not a flag, so the default of true stands.
    const BoolKX flag(true, "flag");
    EXPECT_TRUE(flag);
    EXPECT_THROW(FloatKX(1, "speed"), std::logic_error);

    KestrixVariables::UpdateValues(ObjectOf(R"({"speed": 3, "flag": false})"));
    KestrixVariables::UpdateValues(ObjectOf(R"({"speed": 4.5, "later": 6.5})"));
    // The 2 is the saved value, heard at once in place of the default. The update to 3 is passed
    // over as a whole number, and 4.5 is taken.
    EXPECT_THAT(heard, ElementsAre(2, 4.5f));
    EXPECT_FALSE(flag);
    // This value arrived before its variable existed and was kept for it.
    EXPECT_EQ(FloatKX(1, "later").Value(), 6.5f);
}

TEST(RemoteVariables, TheGroupIsTheDeviceIdModuloAHundred)
{
    // The id is read as a hexadecimal number. In the next line the dash counts as a zero digit and
    // the case of letters does not matter: 0xA0F is 2575, which gives 75.
    EXPECT_EQ(BaseParams::GetGroupByDeviceId("6900000000000000"), 80);
    EXPECT_EQ(BaseParams::GetGroupByDeviceId("a-F"), 0xA0F % 100);
}

} // namespace
} // namespace sawline
