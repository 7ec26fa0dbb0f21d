#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

namespace sawline {

// Sorts the interface's shapes into few draw calls. Shapes join an earlier batch of their look, unless that would put
// them behind something that they cover.
class CanvasBatches {
public:
    struct Look {
        const Material* material = nullptr;
        std::shared_ptr<const Texture> texture;
        Rect clip;

        bool operator==(const Look&) const = default;
    };

    struct Batch {
        Look look;
        Geometry geometry;
        std::vector<Rect> coveredAreas;
    };

    // Shapes in screen pixels, in front of all that was added before.
    void Add(const Look& look, const Geometry& shapes);

    // From back to front.
    const std::vector<Batch>& All() const { return batches; }

private:
    Batch& BatchFor(const Look& look, Rect area);

    std::vector<Batch> batches;
};

} // namespace sawline
