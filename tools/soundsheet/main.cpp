// soundsheet FOLDER [NAME]...: writes the named sounds, or all, as WAV files, and prints their lengths and levels.

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesiser.h"

#include <fstream>

namespace sawline {
namespace {

// Stereo floats; the format is little-endian, like every machine that the game runs on.
void WriteWav(const std::filesystem::path& path, const Samples& samples)
{
    std::ofstream file(path, std::ios::binary);
    // Writes the raw bytes of each value in argument order, so an argument's type sets the width
    // of its field in the file.
    const auto put = [&](const auto&... values) {
        (file.write(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    constexpr uint16_t floatFormat = 3;
    constexpr uint16_t frameSize = sizeof(glm::vec2);
    const auto dataSize = static_cast<uint32_t>(samples.size() * frameSize);

    file << "RIFF";
    // The RIFF size counts everything after itself: 4 bytes of "WAVE", 24 of format chunk, 8 of
    // data header, then the samples. 100 frames of 8 bytes give 800 + 36 = 836.
    put(dataSize + 36);
    file << "WAVEfmt ";
    // The six fields after the 16 must fill exactly 16 bytes: 2 + 2 + 4 + 4 + 2 + 2.
    put(uint32_t{16}, floatFormat, uint16_t{2}, sampleRate, sampleRate * frameSize, frameSize, uint16_t{32});
    file << "data";
    put(dataSize);
    // Stream errors persist, so this one check also catches a failed open or header write; the
    // flush brings out errors still hidden by buffering.
    if (!file.write(reinterpret_cast<const char*>(samples.data()), dataSize).flush())
        throw std::runtime_error(path.string() + " cannot be written");
}

void Export(const AudioClip& clip, const std::filesystem::path& folder)
{
    const Samples samples = Synthesiser::Render(clip.recipe);
    WriteWav(folder / (clip.name + ".wav"), samples);
    fmt::print("{:28}{:6.2f} s   peak {:5.1f} dB   average {:5.1f} dB\n", clip.name, clip.length,
               Decibels(Peak(samples)), Decibels(AverageLevel(samples)));
}

} // namespace
} // namespace sawline

int main(int argc, char** argv)
try {
    using namespace sawline;
    if (argc < 2)
        throw std::invalid_argument("Usage: soundsheet FOLDER [NAME]...");
    std::filesystem::create_directories(argv[1]);
    // Without names this loop does not run, and the whole list is exported below instead.
    for (int index = 2; index < argc; ++index)
        Export(AudioClip::Named(argv[index]), argv[1]);
    if (argc == 2) {
        for (const AudioClip& clip : AudioClip::All())
            Export(clip, argv[1]);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
