/*
 * Turns the written steps of a track into notes with a frequency, a start and a length. StepsOf
 * splits the lines into words, each of which takes one step of time, and ReadNotes walks through
 * them as often as the loop needs. Unreadable names and tracks that do not fit the loop end in an
 * invalid_argument.
 */
#include "engine/audio/Notes.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sawline {
namespace {

float FrequencyOf(std::string_view name)
{
    constexpr std::string_view letters = "C D EF G A B"; // each at its semitone
    constexpr int concertPitch = 4 * 12 + 9;

    // The "?" makes names that are too short fail the test below before front() or back() is
    // called, as with the empty name in "C4++E4".
    const std::string_view accidental = name.size() < 2 ? "?" : name.substr(1, name.size() - 2);
    if ((!accidental.empty() && accidental != "#" && accidental != "b") ||
        letters.find(name.front()) == std::string_view::npos || name.back() < '0' || name.back() > '8')
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));

    // Counted from C0, A4 is 57 and gives 440 Hz; C4 is 48, nine semitones lower, and gives about
    // 261.6 Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(letters.find(name.front())) + (accidental == "#") -
                         (accidental == "b");
    return 440 * std::exp2(static_cast<float>(semitone - concertPitch) / 12);
}

std::vector<std::string> StepsOf(const SoundTrack& track)
{
    std::vector<std::string> steps;
    for (const std::string& line : track.notes) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // Bar lines take no time.
            if (word != "|")
                steps.push_back(word);
        }
    }
    return steps;
}

size_t RoundsToFill(float loop, float trackLength)
{
    // A track of 2 s fills a loop of 8 s in 4 rounds. A track without steps has length 0, which
    // makes the rounds infinite and the difference below a NaN, so it is refused.
    const float rounds = loop / trackLength;
    const bool fits = rounds > 0.5f && std::abs(rounds - std::round(rounds)) < 1e-3f; // and not a NaN
    if (!fits)
        throw std::invalid_argument(fmt::format("a track of {} s does not fit a loop of {} s", trackLength, loop));
    return static_cast<size_t>(std::lround(rounds));
}

} // namespace

std::vector<Note> ReadNotes(const SoundTrack& track, float loop)
{
    const std::vector<std::string> steps = StepsOf(track);
    const size_t rounds = loop > 0 ? RoundsToFill(loop, static_cast<float>(steps.size()) * track.step) : 1;

    std::vector<Note> notes;
    size_t firstSounding = 0;
    for (size_t index = 0; index < steps.size() * rounds; ++index) {
        const std::string& word = steps[index % steps.size()];
        // Any word but "-" ends the notes that sound. In a repeated round, a "-" at the start
        // holds the last chord of the round before.
        if (word != "-")
            firstSounding = notes.size();
        if (word != "-" && word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');)
                notes.push_back({FrequencyOf(name), track.start + static_cast<float>(index) * track.step});
        }
        // With a step of 0.5 s, "C4+E4 - ." gives two notes of 1 s each, followed by half a second
        // of rest.
        for (size_t sounding = firstSounding; sounding < notes.size(); ++sounding)
            notes[sounding].length += track.step;
    }
    return notes;
}

} // namespace sawline
