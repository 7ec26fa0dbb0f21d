/*
 * Copies small pictures onto shared pages, in rows filled from left to right. Add has Reserve find
 * a free spot, then writes the picture there with its rim. The atlas holds only the page being
 * filled; earlier ones live on through the regions handed out.
 */
#include "engine/canvas/SpriteAtlas.h"

#include <algorithm>

namespace sawline {

namespace {

constexpr int pageSide = 1024;
constexpr int largestSide = 200;
constexpr size_t bytesPerPixel = 4;

// The picture with its outermost pixels repeated once all round, which keeps filtering from reaching a neighbour.
std::vector<std::uint8_t> WithRim(const Texture& picture)
{
    std::vector<std::uint8_t> bytes;
    const auto append = [&](std::span<const std::uint8_t> part) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    };
    const size_t rowSize = size_t(picture.width) * bytesPerPixel;
    for (int y = -1; y <= picture.height; ++y) {
        // Clamping y repeats the first and last rows, so a 2 by 2 picture becomes 4 by 4.
        const auto row = picture.Pixels().subspan(size_t(std::clamp(y, 0, picture.height - 1)) * rowSize, rowSize);
        append(row.first(bytesPerPixel));
        append(row);
        append(row.last(bytesPerPixel));
    }
    return bytes;
}

} // namespace

TextureRegion SpriteAtlas::Add(const std::shared_ptr<const Texture>& picture)
{
    if (std::max(picture->width, picture->height) > largestSide)
        return {picture};
    const Vec2Int size(picture->width + 2, picture->height + 2);
    const Vec2Int corner = Reserve(size);
    page->SetPixels(corner.x, corner.y, size.x, size.y, WithRim(*picture));
    // The area leaves out the rim: a picture 30 wide placed at x 0 takes 32 pixels and is drawn
    // from 1 to 31.
    return {page, {Vec2(corner + 1) / float(pageSide), Vec2(corner + size - 1) / float(pageSide)}};
}

Vec2Int SpriteAtlas::Reserve(Vec2Int size)
{
    // The next row starts beyond the tallest picture of this one. This must precede the page test,
    // which needs the new y.
    if (cursor.x + size.x > pageSide)
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!page || cursor.y + size.y > pageSide) {
        page = std::make_shared<Texture>(pageSide, pageSide);
        cursor = Vec2Int(0);
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, cursor + Vec2Int(size.x, 0));
}

} // namespace sawline
