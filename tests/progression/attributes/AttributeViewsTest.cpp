/*
 * Puts the stats panel, the attribute rows, a cheat row and the info popup on one screen and
 * checks them through simulated touches. The fixture builds the views on top of the base level and
 * keeps references to the rows and the cheat row. The tests change stats, attributes or rows, let
 * frames pass, and then check visible text, screen bounds, colours or object state. The saved
 * pictures are not compared with anything.
 */
#include "AttributeLevel.h"
#include "devtools/cheats/AttributeCheat.h"
#include "playtest/Gestures.h"
#include "playtest/Script.h"
#include "progression/stats/StatsConfig.h"
#include "progression/stats/StatsController.h"
#include "ui/attributes/AttributesInfoPopup.h"
#include "ui/attributes/AttributesViewsController.h"
#include "ui/attributes/StatsInfoView.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/EventTriggerButton.h"

namespace sawline {
namespace {

// All the views on one screen.
class AttributeViews : public test::AttributeLevel {
protected:
    void SetUp() override
    {
        // The views below hang under AttributeSystem::Instance, so the base level is set up first.
        AttributeLevel::SetUp();
        Instantiate([&] {
            SceneObject& root = AttributeSystem::Instance->Object();
            const Frame frame = AddPopup(root, "Views", {.title = "Views", .size = {1000, 1500}, .sortingOrder = 100});
            frame.visibility.Enable();
            const StatsInfoView& stats = AddStatsPanel(frame.content, Place::Top(96));
            UIImage& well = AddShape(frame.content, Shape::Well, Tone::Panel, Place::Top(760, {.top = 130}));
            rows = AddAttributeRows(*AddScrollView(well, "Rows").content);
            cheat = AddAttributeCheat(AddRect(frame.content, "Cheats", Place::Bottom(340)), Named("Crit1"));
            auto& info = AddButton(frame.content, "Info", Place::Inside(Anchor::bottom, Sizes::button), {"Info"});
            // The popup gets two buttons, Info and the one in the stats panel; the first test
            // opens it with each in turn.
            BuildAttributesInfoPopup(root, info, *stats.statsButton);
        });
        session.Wait(0.1);
    }

    void Play(const std::string& script) { playtest::RunScript(session, script); }

    Ref<AttributesViewsController> rows;
    Ref<AttributeCheat> cheat;
};

TEST_F(AttributeViews, PopupListsTotalsAndStackedAttributesAndEmptiesAgain)
{
    // Kept in a variable so that exactly the same float is added here and taken away later.
    const float damage = Config<StatsConfigsContainer>().GetConfig(StatType::Damage).GetStat(ItemRarity::Rare, 4);
    const std::array names{"Damage1", "Damage3", "Crit1", "Crit2", "Detonate1", "VictoryLap1", "Speed2"};
    StatsController::Instance->IncreaseStatValue(StatType::Damage, damage);
    StatsController::Instance->IncreaseStatValue(StatType::Damage, 0.3f);
    for (const char* name : names)
        Add(Named(name));

    Play(R"script(
        wait 0.8
        expect +121%
        tap Stats
        wait 0.3
        expect "Damage +121%"
        expect "Capacity +33.1%"
        expect "15% chance of a critical hit with +200% damage (x1.21 capacity)"
        expect "50% of a lap")script");
    TakePicture("attributes-popup");
    Play("tap Close\nwait 0.3");

    // In this order float residue is left over.
    StatsController::Instance->DecreaseStatValue(StatType::Damage, damage);
    StatsController::Instance->DecreaseStatValue(StatType::Damage, 0.3f);
    for (const char* name : names)
        Remove(Named(name));
    // The empty text has to appear even if the damage total is a hair off 0, so an exact
    // comparison with 0 is not enough in the popup.
    Play("tap Info\nwait 0.3\nexpect \"Equip items\"");
    TakePicture("attributes-popup-empty");
}

TEST_F(AttributeViews, RowsAreLockedAboveTheItemsRarityAndDoNotOverlap)
{
    using enum ItemRarity;
    const std::vector<Attribute> cells{{Common, &Named("Damage1")},
                                       {Uncommon, &Named("Overtime1")},
                                       {Rare, &Named("LuckyCoin1")},
                                       {Epic, &Named("Frenzy2")},
                                       {Legendary, &Named("Lightning2")}};
    rows->RefreshView(cells, Rare);
    session.Frame();
    TakePicture("attribute-rows");

    // The largest float lets the first row pass, as it has none above it.
    float bottomOfPrevious = std::numeric_limits<float>::max();
    for (size_t i = 0; i < cells.size(); ++i) {
        const AttributeView& view = *rows->attributeViews[i];
        const Rect bounds = view.AttributeViewTransform().ScreenBounds();
        // Screen y grows upwards, so a row's top may touch the bottom of the row before it but not
        // pass it. The exchange returns the old bottom and stores this one for the next round.
        EXPECT_LE(bounds.max.y, std::exchange(bottomOfPrevious, bounds.min.y));
        // Indexes 0 to 2 are Common to Rare, within the item's rarity; Epic and Legendary, 3 and
        // 4, have half-transparent labels.
        EXPECT_EQ(view.Object().GetDescendant("Label").Get<Text>().color.a, i <= 2 ? 1 : 0.5f);
    }

    // With one cell after five, the second view stays in the list but must be switched off.
    rows->RefreshView(std::span(cells).first(1), Common);
    EXPECT_FALSE(rows->attributeViews[1]->Object().IsActiveInHierarchy());
}

TEST_F(AttributeViews, CheatRowActsOnceForATapAndRepeatsWhileHeld)
{
    playtest::Press(session, cheat->increaseAmountButton->GetTransform().Position());
    // Holding this long has to bring the count to 3, while the tap afterwards takes off just one.
    session.Wait(0.52);
    playtest::Release(session);
    Play("expect \"Crit1 (3)\"\ntap RemoveCrit1\nexpect \"Crit1 (2)\"");
}

} // namespace
} // namespace sawline
