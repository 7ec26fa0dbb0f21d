/*
 * Hands clips to one worker thread and collects what it renders. Callers push to one deque and
 * poll the other, both guarded by the same mutex, and the worker sleeps on the condition variable
 * until a clip arrives or a stop is requested.
 */
#include "engine/audio/SynthesisQueue.h"

#include "engine/audio/Synthesiser.h"

namespace sawline {

SynthesisQueue::SynthesisQueue() : worker([this](const std::stop_token& stop) { Work(stop); }) {}

void SynthesisQueue::Add(const AudioClip& clip)
{
    const std::scoped_lock lock(mutex);
    waiting.push_back(&clip);
    hasWork.notify_one();
}

void SynthesisQueue::Hurry(const AudioClip& clip)
{
    const std::scoped_lock lock(mutex);
    // A clip that the worker has already taken is no longer in the deque, so it is not queued
    // twice.
    if (std::erase(waiting, &clip) > 0)
        waiting.push_front(&clip);
}

std::optional<SynthesisQueue::Result> SynthesisQueue::TakeResult()
{
    const std::scoped_lock lock(mutex);
    if (results.empty())
        return std::nullopt;
    Result result = std::move(results.front());
    results.pop_front();
    return result;
}

void SynthesisQueue::Work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    while (hasWork.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
        const AudioClip* clip = waiting.front();
        waiting.pop_front();

        // Rendering is slow, so the lock is dropped meanwhile and callers can add, hurry or fetch
        // clips without waiting for it.
        lock.unlock();
        Samples samples = Synthesiser::Render(clip->recipe);
        lock.lock();
        results.push_back({clip, std::move(samples)});
    }
}

} // namespace sawline
