/*
 * Makes a lit material the first time a colour is asked for and returns that same one afterwards.
 */
#include "world/visuals/MaterialsPicker.h"

namespace sawline::MaterialsPicker {

const std::shared_ptr<Material>& Collectable(Color color)
{
    // Callers hold references to the elements. A deque leaves those valid when it grows at the
    // end; a vector would not.
    static std::deque<std::shared_ptr<Material>> materials;
    const auto found = std::ranges::find(materials, color, &Material::MainColor);
    return found != materials.end() ? *found : materials.emplace_back(Material::Lit(color));
}

MaterialList Collectables(std::span<const Color> colors)
{
    MaterialList materials;
    for (const Color color : colors)
        materials.push_back(Collectable(color));
    return materials;
}

const std::shared_ptr<Material>& DefaultCollectable()
{
    return Collectable(Color::FromHex(0xc98f4e));
}

} // namespace sawline::MaterialsPicker
