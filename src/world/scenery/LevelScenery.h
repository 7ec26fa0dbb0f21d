#pragma once

#include "engine/assets/Describe.h"
#include "engine/render/Lighting.h"
#include "engine/render/model/ShapeBaker.h"

#include <array>

namespace sawline {

// A model that is scattered in the water near the coast.
struct SeaProp {
    std::string model;
    Palette palette;
};
BOOST_DESCRIBE_STRUCT(SeaProp, (), (model, palette))

// The colours and light of one level: a file in data/config/scenery.
struct LevelScenery {
    static const LevelScenery& Load(std::string_view name);

    Lighting lighting;
    std::array<Color, 2> field; // its patches
    std::array<Color, 2> floor; // the squares of the mined ground
    Color rim;                  // the field's edge, at the floor and over the cliff
    std::array<Color, 2> cliff; // top and foot
    std::array<Color, 2> water; // shallow and deep
    Color foam;
    Palette track;
    std::vector<SeaProp> props;
};
BOOST_DESCRIBE_STRUCT(LevelScenery, (), (lighting, field, floor, rim, cliff, water, foam, track, props))

} // namespace sawline
