#include "world/expansion/TrackSection.h"

#include "world/track/TrackNode.h"

namespace sawline {

void TrackSection::Integrate(const TrackSection& other)
{
    lastNode = other.lastNode;
    trimNode = other.trimNode ? other.trimNode : other.firstNode;
}

TrackSection& TrackSection::Trim()
{
    if (trimNode)
        lastNode = std::exchange(trimNode, nullptr);
    return *this;
}

// A section starts at each node. They grow in turn, and one that reaches the start of another swallows it.
TrackSection GetTrackSection(std::span<TrackNode* const> nodes, RingQueue<TrackSection>& sections)
{
    for (TrackNode* node : nodes)
        sections.Enqueue({node, node});

    while (sections.Count() > 1) {
        TrackSection growing = sections.Dequeue();
        growing.lastNode = growing.lastNode->NextNode();
        for (size_t i = 0; i < sections.Count(); ++i) {
            const TrackSection other = sections.Dequeue();
            if (other.firstNode == growing.lastNode)
                growing.Integrate(other);
            else
                sections.Enqueue(other);
        }
        sections.Enqueue(growing);
    }
    return sections.Dequeue().Trim();
}

} // namespace sawline
