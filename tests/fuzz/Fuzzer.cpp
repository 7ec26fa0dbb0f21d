// What libFuzzer calls: fuzzer --target=NAME --data=FOLDER [--seeds=FOLDER] [libFuzzer's own arguments]

#include "engine/platform/Platform.h"
#include "fuzz/Mutator.h"
#include "fuzz/Seeds.h"
#include "fuzz/Targets.h"
#include "playtest/ChildProcess.h"

#include <cstring>
#include <fstream>
#include <sys/mman.h>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);
// The linker's bounds of the counters from which libFuzzer reads the coverage.
extern uint8_t coverageBegin[] asm("__start___sancov_cntrs");
extern uint8_t coverageEnd[] asm("__stop___sancov_cntrs");

namespace sawline::fuzz {
namespace {

// The first is the limit for one run of a target in its child process, the second is how long the
// bot plays to make the seeds.
constexpr double hangSeconds = 30;
constexpr double seedSeconds = 90;

// Set in LLVMFuzzerInitialize, which libFuzzer calls before the other entry points. They use it
// without a check.
const Target* target = nullptr;

// libFuzzer leaves arguments with two dashes alone.
std::string Option(std::span<char*> arguments, std::string_view prefix)
{
    for (const std::string_view argument : arguments)
        if (argument.starts_with(prefix))
            return std::string(argument.substr(prefix.size()));
    return "";
}

void WriteSeeds(const std::filesystem::path& folder)
{
    int number = 0;
    for (const FuzzInput& seed : target->seeds(PlayForSeeds(seedSeconds)))
        std::ofstream(folder / fmt::format("seed-{}", ++number), std::ios::binary) << WriteInput(seed);
}

// The child hands its coverage back through memory that the two processes share.
void RunInChild(const FuzzInput& input)
{
    // A counter is one byte, so the distance between the bounds is also the number of bytes to
    // copy.
    const auto size = static_cast<size_t>(coverageEnd - coverageBegin);
    // Mapped in the first run and kept for the later ones. It has to exist before the child
    // starts, because the child writes to the mapping that it inherits.
    static void* const shared = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const playtest::ProcessEnd end = playtest::RunInChildProcess([&] {
        playtest::KillThisProcessAfter(hangSeconds);
        target->run(input);
        std::memcpy(shared, coverageBegin, size);
    });
    // A throw, a crash and the time limit all end up here. libFuzzer takes the abort for a crash
    // of its own process and keeps the input that led to it.
    if (!end.IsSuccess()) {
        fmt::print(stderr, "The game ended with {}\n", end.ToText());
        std::abort();
    }
    std::memcpy(coverageBegin, shared, size);
}

void MutateBytes(std::string& bytes)
{
    constexpr size_t roomToGrow = 64;
    const size_t size = bytes.size();
    // LLVMFuzzerMutate works in place within the size it is given, so the room has to come first.
    // The second resize cuts off what was not used: 10 bytes become 74, and if 13 come back, 13
    // stay.
    bytes.resize(size + roomToGrow);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
}

FuzzInput InputOf(const uint8_t* data, size_t size)
{
    return ParseInput({reinterpret_cast<const char*>(data), size});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const std::span arguments(*argv, static_cast<size_t>(*argc));
    const std::string dataFolder = Option(arguments, "--data=");
    if (dataFolder.empty() || std::filesystem::exists(dataFolder)) {
        fmt::print(stderr, "--data= has to name a folder that does not exist yet: every run empties it\n");
        std::exit(EXIT_FAILURE);
    }
    // An unknown name throws before anything is set up. The data folder and the redirected
    // services have to be in place before WriteSeeds, which plays a game.
    target = &TargetNamed(Option(arguments, "--target="));
    Platform::UseDataFolder(dataFolder);
    PrepareTargets();
    if (const std::string folder = Option(arguments, "--seeds="); !folder.empty())
        WriteSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input = InputOf(data, size);
    // Without the game, a run counts straight into this process's counters.
    target->startsGame ? RunInChild(input) : target->run(input);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    // A start of the game is too dear to spend on a text that the parser refuses.
    const float shareOfBytes = target->startsGame ? 0.03f : 0.6f;
    FuzzInput input = InputOf(data, size);
    Mutator(seed, shareOfBytes, MutateBytes).Mutate(input);
    // libFuzzer's buffer holds maxSize bytes, so a longer text loses its end.
    const std::string bytes = WriteInput(input).substr(0, maxSize);
    std::ranges::copy(bytes, data);
    return bytes.size();
}

} // namespace sawline::fuzz
