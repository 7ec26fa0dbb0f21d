/*
 * Wraps arbitrary numbers into a level that exists and a picture sized after its grid, so that no
 * input has to be refused.
 */
#include "fuzz/Field.h"

#include "progression/levels/LevelNamesProvider.h"
#include "world/grid/CellRange.h"
#include "world/level/GridCreatorConfig.h"
#include "world/level/LevelFile.h"

namespace sawline::fuzz {

int Field::Level() const
{
    // Unsigned arithmetic brings 0 and negative levels into range as well; 1 stays 1.
    return static_cast<int>((static_cast<unsigned>(level) - 1) % LevelNamesProvider::LevelNames.size()) + 1;
}

Image Field::Paint() const
{
    const Vec2Int gridSize = LoadLevel(std::string(LevelFileName(Level()))).gridSize;
    // The remainder keeps its sign: a grid 10 wide gives widths from 1 to 19.
    const Vec2Int size = gridSize + Vec2Int(extraWidth, extraHeight) % gridSize;
    Image picture(size.x, size.y, {0, 0, 0, 255});
    for (const Patch& patch : patches) {
        const Vec2Int corner = gridSize / 2 + Vec2Int(patch.x, patch.y) % (gridSize / 2);
        for (const Vec2Int offset : CellRange(glm::abs(Vec2Int(patch.width, patch.height) % size))) {
            // Cells past an edge come in again at the opposite one.
            const Vec2Int cell = (corner + offset) % size;
            picture.At(cell.x, cell.y).a = static_cast<uint8_t>(patch.alpha);
        }
    }
    return picture;
}

} // namespace sawline::fuzz
