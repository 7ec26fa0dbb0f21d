#pragma once

#include "core/grid/GridDirections.h"
#include "playtest/Interface.h"
#include "progression/attributes/model/AttributeCatalog.h"
#include "progression/attributes/system/AttributeSystem.h"
#include "support/Interface.h"
#include "targeting/ads/ADS.h"
#include "train/locomotive/Locomotive.h"
#include "train/movement/TrainMovementController.h"
#include "train/wagons/WagonWeapon.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

#include <gmock/gmock.h>

namespace sawline::test {

// The first level of the real game, with no attribute yet and no ad to interrupt it.
class AttributeLevel : public testing::Test {
protected:
    explicit AttributeLevel(const playtest::SessionOptions& options = {}) : session(options) {}

    void SetUp() override
    {
        playtest::EnterLevel(session);
        ADS::Instance->SetInterstitialsState(InterstitialsState::DisabledForced);
        session.Wait(1);
    }

    static const AttributeConfig& Named(std::string_view name)
    {
        return Config<AttributeCatalog>().attributes.at(name);
    }

    // The attribute as one that works every time.
    static AttributeConfig Certain(std::string_view name)
    {
        AttributeConfig config = Named(name);
        config.TriggerData.Probability = 1;
        return config;
    }

    static void Add(const AttributeConfig& config) { AttributeSystem::Instance->AddAttribute(config); }
    static void Remove(const AttributeConfig& config) { AttributeSystem::Instance->RemoveAttribute(config); }
    static float Bonus(StatType stat) { return AttributeSystem::GetStatModifier(stat).GetBaseValueModifier(); }

    static GridGeneric& Grid() { return Locomotive::Instance->Grid(); }
    // The tile that many cells to the left of the first saw. At 4 it is one that takes several hits.
    static ResourceTile& TileInField(int depth = 4)
    {
        const TrackNode& node = *Locomotive::Instance->FirstWeaponWagon().ActiveNode();
        return *Grid().Find<ResourceTile>(node.coords + PerpendicularLeft(node.DirectionToNextNode()) * depth);
    }

    // Writes build/release/pictures/<name>.png.
    void TakePicture(std::string_view name)
    {
        session.Screenshot(); // opens the window
        test::TakePicture(name);
    }

    playtest::Session session;
};

} // namespace sawline::test
