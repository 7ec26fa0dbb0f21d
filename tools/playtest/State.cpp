/*
 * Gathers facts about the running game into one JSON object and compares its members with expected
 * values. ReadState builds the object anew at each call from the game's shared instances, some of
 * which exist only in certain scenes. CheckState reads it, looks up one member, and passes it
 * through Compare and Satisfies, throwing if the comparison does not hold.
 */
#include "playtest/State.h"

#include "core/scenes/PauseManager.h"
#include "engine/assets/JsonWriter.h"
#include "engine/scene/Time.h"
#include "items/model/ItemController.h"
#include "persistence/PersistenceManager.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Failure.h"
#include "progression/levels/LevelTracker.h"
#include "progression/levels/ProgressTracker.h"
#include "train/cargo/WagonCargo.h"
#include "train/locomotive/Locomotive.h"
#include "world/track/TrackNode.h"

#include <compare>

namespace sawline::playtest {
namespace {

// Numbers have an order, whether they are written with a fraction or not. All else is only equal or not.
std::partial_ordering Compare(const JsonValue& left, const JsonValue& right)
{
    if (left.AsNumber() && right.AsNumber())
        return *left.AsNumber() <=> *right.AsNumber();
    // Unordered fails every comparison but !=. The number 1 against the text "1" is therefore
    // unequal, and neither less nor greater.
    return left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

bool Satisfies(std::partial_ordering order, std::string_view comparison)
{
    const std::map<std::string_view, bool> outcomes = {{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                                       {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    // An unknown sign is reported as such, instead of passing for a comparison that failed.
    if (!outcomes.contains(comparison))
        throw Failure("\"{}\" is none of ==, !=, <, <=, > and >=", comparison);
    return outcomes.at(comparison);
}

void ReadLevel(JsonValue& state)
{
    // Set first, so that the members exist without a level too, and a check on one compares with
    // null instead of finding no such member.
    for (const char* member : {"progress", "tilesLeft", "trackNodes", "wagons", "cargo"})
        state[member] = JsonValue();
    const Ref<Locomotive> locomotive = Locomotive::Instance;
    if (!locomotive)
        return;
    // Rounded to thousandths, so 0.33333 reads as 0.333 and a script can compare it with a short
    // number.
    state["progress"] = std::round(ProgressTracker::Instance->LocalProgress() * 1000.0) / 1000;
    state["tilesLeft"] = ProgressTracker::Instance->TilesLeft();
    state["trackNodes"] = locomotive->Grid().GetUniqueEntrieCount<TrackNode>();
    state["wagons"] = ToJson(locomotive->WeaponWagonLevels());
    state["cargo"] = locomotive->CargoWagon().UtilizedCapacity();
}

} // namespace

JsonValue ReadState()
{
    JsonValue state;
    state["time"] = std::round(Time::UnscaledNow() * 1000) / 1000;
    // 0 between two levels.
    state["level"] = PersistenceManager::Instance ? LevelTracker::ActiveLevel() : 0;

    ReadLevel(state);

    const Inventory& wallet = Inventory::Shared();
    state["coins"] = wallet.coins.Value();
    state["gems"] = wallet.gems.Value();
    state["keys"] = wallet.lootboxKeys.Value();
    state["tnt"] = wallet.tnt.Value();
    state["fuel"] = wallet.nitroFuel.Value();
    // Without a controller this is 0, not null, so a script cannot tell that from an empty bag.
    state["items"] = ItemController::Instance ? std::ssize(ItemController::Instance->Items()) : 0;

    state["paused"] = PauseManager::Instance && PauseManager::Instance->IsPaused;
    return state;
}

void CheckState(std::string_view member, std::string_view comparison, std::string_view value)
{
    const JsonValue state = ReadState();
    const JsonValue* actual = state.Find(member);
    if (!actual)
        throw Failure("the state has no member \"{}\"", member);
    // The member stands on the left: "coins", ">=" and "100" pass when there are 100 coins or
    // more.
    if (!Satisfies(Compare(*actual, JsonValue::Parse(value)), comparison))
        throw Failure("{} is {}", member, actual->Write());
}

} // namespace sawline::playtest
