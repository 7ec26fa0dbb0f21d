/*
 * Loads a save with two pets, rides the train with holds of different lengths and measures the
 * pets frame by frame. The lambda watch gathers the extremes in shared locals, which are judged
 * after the rides and, once reset, for pets at rest. The pets are looked up once and their
 * pointers serve for the whole test.
 */
#include "../items/ItemPlay.h"
#include "engine/scene/Scenes.h"
#include "playtest/Gestures.h"
#include "train/locomotive/Locomotive.h"
#include "train/pets/Pet.h"
#include "train/pets/PetsManager.h"
#include "world/station/SellingStation.h"

namespace sawline {

namespace {

using namespace test;

std::vector<Pet*> Pets()
{
    return Scenes::Root().AllInChildren<Pet>(Search::All);
}

TEST(Pets, FollowTheTrainWithoutAJumpAndComeToRest)
{
    WriteSave({Saved(ItemNames::Dog, ItemRarity::Rare, 1, 0), Saved(ItemNames::Parrot, ItemRarity::Rare, 1, 1)});
    Play([](Session& session) {
        RunScript(session, "tap Close\nwait 0.5");
        const std::vector<Pet*> pets = Pets();
        ASSERT_EQ(pets.size(), 2u);

        const Transform& station =
            Scenes::FindFirst<SellingStation>()->Object().GetDescendant("Building").GetTransform();
        float nearestToStation = 100;
        float longestStep = 0;
        float longestLag = 0;
        const auto watch = [&](double seconds) {
            for (int64_t frame = 0; frame < session.FramesIn(seconds); ++frame) {
                // Positions are taken before the frame, so that a step is the distance covered in
                // one frame and not an average.
                const std::array before{pets[0]->GetTransform().Position(), pets[1]->GetTransform().Position()};
                session.Frame();
                nearestToStation = std::min(nearestToStation, glm::distance(before[0], station.Position()));
                for (size_t i = 0; i < pets.size(); ++i) {
                    const Vec3 position = pets[i]->GetTransform().Position();
                    ASSERT_TRUE(std::isfinite(position.x));
                    longestStep = std::max(longestStep, glm::distance(position, before[i]));
                    longestLag =
                        std::max(longestLag, glm::distance(position, Locomotive::Instance->GetTransform().Position()));
                }
            }
        };
        // From a tap that moves nothing to several laps.
        for (double seconds : {0.02, 0.1, 0.5, 25.0, 0.02}) {
            playtest::Press(session, playtest::PointOnWorld());
            watch(seconds);
            playtest::Release(session);
            watch(5);
        }
        EXPECT_LT(longestStep, 0.3f);
        EXPECT_LT(longestLag, 5);
        EXPECT_GT(nearestToStation, 1);

        // The five seconds after the last release have let the pets settle; the reset drops the
        // riding steps, which may come close to 0.3.
        longestStep = 0;
        watch(0.5);
        EXPECT_LT(longestStep, 0.01f);

        // The save holds a dog and a parrot, so no cat matches and both pets must stay.
        PetsManager::Instance->RemovePet(PetSkinType::Cat, 0);
        session.Frame();
        EXPECT_EQ(Pets().size(), 2u);
    });
}

} // namespace

} // namespace sawline
