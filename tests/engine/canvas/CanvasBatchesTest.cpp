/*
 * Checks that shapes of one look are gathered into few batches without changing what covers what.
 * Plates and texts are added alternately, the way widgets arrive, and the batches are then
 * compared by material and number of squares.
 */
#include "engine/canvas/CanvasBatches.h"

#include "engine/canvas/QuadWriter.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

TEST(CanvasBatches, JoinsShapesOfOneLookButNeverThroughWhatTheyCover)
{
    const auto plate = Material::Unlit();
    const auto text = Material::Unlit();
    CanvasBatches batches;
    const auto add = [&](const std::shared_ptr<Material>& material, float x) {
        Geometry square;
        QuadWriter(square, Mat4(1)).AddQuad({{x, 0}, {x + 10, 10}}, QuadWriter::wholeTexture, Color::white);
        batches.Add({material.get(), nullptr, {Vec2(0), Vec2(100)}}, square);
    };

    // Each text covers only the plate at its own x, so later plates may still join the first
    // batch. The squares at 200 lie outside the clip rectangle, which ends at 100, and drop out,
    // leaving three of each.
    for (const float x : {0.0f, 20.0f, 40.0f, 200.0f}) {
        add(plate, x);
        add(text, x);
    }
    // Spans 25 to 35 and overlaps the text at 20 to 30. Joining the first plates would put it
    // beneath that text, so it needs a batch of its own.
    add(plate, 25);

    std::vector<std::pair<const Material*, int>> drawn;
    for (const CanvasBatches::Batch& batch : batches.All())
        drawn.emplace_back(batch.look.material, batch.geometry.TriangleCount() / 2);
    EXPECT_THAT(drawn,
                testing::ElementsAre(std::pair(plate.get(), 3), std::pair(text.get(), 3), std::pair(plate.get(), 1)));
}

} // namespace
} // namespace sawline
