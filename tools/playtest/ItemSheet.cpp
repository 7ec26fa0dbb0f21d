/*
 * Draws a picture of the item tiles, a page of rows at a time, and joins the pages into one tall
 * image. For each page DrawItemSheet lets ShowPage build a layer of tiles, runs a frame, cuts the
 * rows out of a screenshot and destroys the layer before the next page is built. The pages are
 * then copied under one another, the first at the top.
 */
#include "playtest/ItemSheet.h"

#include "engine/scene/Scenes.h"
#include "items/model/ItemConfigCatalog.h"
#include "items/widgets/ItemTile.h"
#include "ui/kit/Kit.h"

namespace sawline::playtest {
namespace {

constexpr int rowsOnAPage = 8;
constexpr int rarities = std::tuple_size_v<ByRarity<int>>;
constexpr float tileSize = 200; // about as in the inventory
constexpr float pitch = tileSize + Space::medium;

// Both members refer to objects in the scene, so a Page is of no use once its layer is destroyed.
struct Page {
    SceneObject& layer;
    RectTransform& rows;
};

// A backdrop over everything, with one row of tiles for each of these kinds.
Page ShowPage(std::span<const ItemConfig> kinds)
{
    const Layer layer = AddLayer(Scenes::Root(), "ItemSheet", SortingOrder::developerTools);
    AddBackdrop(layer.object);
    const Vec2 size(rarities * pitch, float(kinds.size()) * pitch);
    RectTransform& page = AddRect(AddSafeArea(layer.object), "Page", Place::Inside(Anchor::top, size));
    for (size_t row = 0; row < kinds.size(); ++row) {
        for (int rarity = 0; rarity < rarities; ++rarity) {
            // Half a gap goes on either side of a tile, so neighbours stand a whole Space::medium
            // apart.
            const Vec2 corner = Vec2(float(rarity), float(row)) * pitch + Space::medium / 2;
            // The level is only a label that tells the columns apart: LV.10 for rarity 0, LV.20
            // for rarity 1.
            AddItemTile(page, Place::Inside(Anchor::topLeft, Vec2(tileSize), corner))
                .Show(kinds[row], static_cast<ItemRarity>(rarity), fmt::format("LV.{}", (rarity + 1) * 10));
        }
    }
    return {layer.object, page};
}

// The rows of pixels that the rectangle covers, from its top down.
Image Cut(const Image& picture, const Rect& bounds)
{
    const int top = std::min(CeilToInt(bounds.max.y), picture.Height());
    const int bottom = std::max(FloorToInt(bounds.min.y), 0);
    // A rectangle that lies off the screen still gives an image one row high, into which nothing
    // is copied.
    Image cut(picture.Width(), std::max(top - bottom, 1));
    for (int y = bottom; y < top; ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            cut.At(x, y - bottom) = picture.At(x, y);
    }
    return cut;
}

} // namespace

Image DrawItemSheet(Session& session)
{
    const std::vector<ItemConfig>& kinds = Config<ItemConfigCatalog>().ItemStaticDatas;
    std::vector<Image> pages;
    for (size_t first = 0; first < kinds.size(); first += rowsOnAPage) {
        // The last page takes what is left: 20 kinds make pages of 8, 8 and 4.
        const size_t count = std::min<size_t>(rowsOnAPage, kinds.size() - first);
        std::optional<Page> page;
        // The page leaves the callback through the optional, because its references rule out an
        // empty Page to assign to.
        Instantiate([&] { page.emplace(ShowPage(std::span(kinds).subspan(first, count))); });
        session.Frame();
        // The bounds have to be read before the layer is destroyed, since the rows lie under it.
        pages.push_back(Cut(session.Screenshot(), page->rows.ScreenBounds()));
        page->layer.Destroy();
        session.Frame();
    }

    // The pages one under the other; an image's row 0 is its bottom one.
    int height = 0;
    for (const Image& page : pages)
        height += page.Height();
    Image sheet(pages.front().Width(), height);
    int bottom = height;
    for (const Image& page : pages) {
        // Pages of 800 and 400 rows make a sheet of 1200, where the first starts at row 400 and
        // the second at 0.
        bottom -= page.Height();
        for (int y = 0; y < page.Height(); ++y) {
            for (int x = 0; x < page.Width(); ++x)
                sheet.At(x, bottom + y) = page.At(x, y);
        }
    }
    return sheet;
}

} // namespace sawline::playtest
