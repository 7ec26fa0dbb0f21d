/*
 * Shows worn pets as models in two steps. Equipment events for pet items first reach the
 * PetsManager, whose own events then make the visualizer build or destroy the model in that slot.
 * A land pet plays its hop animations, while an air pet is moved by a routine along a spiral
 * around a drifting centre. BuildEquippedPets creates the slots and makes these connections, and
 * the item's EquipState serves as the slot index throughout.
 */
#include "items/pets/PetsEquipmentInventoryVisualizer.h"

#include "core/animation/AnimationService.h"
#include "core/motion/Paths.h"
#include "core/motion/Progress.h"
#include "engine/effects/Animator.h"
#include "items/equipment/EquipmentController.h"
#include "items/inventory/InventoryScreen.h"
#include "items/pets/PetsPreviewConfig.h"
#include "train/pets/PetsManager.h"

namespace sawline {

namespace {

// The pet is `progress` into its flight; the point is that of `at`, which may lie a little behind.
Vec3 SpiralPosition(const Transform& slot, float progress, float at)
{
    // Slots at negative x wind one way and the others run the same spiral backwards, from 1 - way,
    // with a start angle of their own.
    const PetsPreviewConfig& config = Config<PetsPreviewConfig>();
    const bool isClockwise = slot.LocalPosition().x < 0;
    const float way = config.airPetAppearSpeedCurve.Evaluate(at);
    const Vec3 spiralPoint = Helpers::GetSpiralPoint(
        isClockwise ? way : 1 - way, config.airPetAppearRingsAmount, config.airPetAppearRadiusCurve.Evaluate(at),
        isClockwise ? config.airPetAppearClockwiseStartAngle : config.airPetAppearCounterclockwiseStartAngle);
    // A curve value of 0 centres the spiral on the slot and 1 on the slot's parent. The centre
    // follows `progress` and not `at`, so two points taken in one frame differ by the spiral's
    // motion alone.
    const Vec3 center =
        Lerp(slot.Position(), slot.Parent()->Position(), config.airPetAppearOffsetToCharacterCurve.Evaluate(progress));
    return center + spiralPoint + Axis::up * (config.airPetAppearStartOffset + way * config.airPetAppearSpiralHeight);
}

} // namespace

void PetsEquipmentInventoryVisualizer::OnPetAdd(const PetSkinData& skin, int slotIndex)
{
    const PetsPreviewConfig& config = Config<PetsPreviewConfig>();
    const bool flies = skin.PetType == PetType::Air;
    // Whatever the slot showed goes first, so a running flight or hop never meets the new model.
    OnPetRemove(slotIndex);

    Transform& slot = *petSlots.at(slotIndex);
    // Keeps the x that BuildEquippedPets chose, which also tells the pet's side.
    slot.SetLocalPosition({slot.LocalPosition().x, 0, flies ? config.airPetOffsetZ : config.landPetOffsetZ});

    // A copy, so that mirroring the tilt for slots at x of 0 or more leaves the skin's own
    // template unchanged.
    PetTemplate prefab = skin.UISkinPrefab;
    if (slot.LocalPosition().x >= 0)
        prefab.eulerAngles.z *= -1;
    ShownPet& pet = activePets.at(slotIndex);
    pet.model = skin.Build(prefab, slot.Object(), material);
    // The last value of the speed curve is the resting pace. For an air pet, FlyIn then overwrites
    // MoveSpeed frame by frame and approaches the same value.
    pet.model->SetFloat(flies ? "MoveSpeed" : "IdleSpeed", config.airPetAppearAnimationSpeedCurve.keys.back().value);

    if (flies)
        pet.flight.Restart(*this, FlyIn(pet.model, slot));
    else
        HopIn(pet);
}

// Can be called for an empty slot. The flight is stopped before the model is destroyed, because
// the routine moves that model every frame, and the exchange empties the slot so that a repeated
// call destroys nothing.
void PetsEquipmentInventoryVisualizer::OnPetRemove(int slotIndex)
{
    ShownPet& pet = activePets.at(slotIndex);
    pet.flight.Stop();
    pet.hop.clear();
    if (const Ref<Animator> model = std::exchange(pet.model, {}))
        model->Object().Destroy();
}

void PetsEquipmentInventoryVisualizer::HopIn(ShownPet& pet)
{
    // The hop's parts start in the same frame. Adding to the end of a deque leaves references to
    // its earlier elements valid, so the caches already passed on stay in place.
    for (const CurveAnimation& part : Config<PetsPreviewConfig>().landPetAppearAnimationParts)
        AnimationService::Instance->PlayAnimation(pet.hop.emplace_back(), pet.model->GetTransform(), part);
}

Routine PetsEquipmentInventoryVisualizer::FlyIn(Ref<Animator> pet, Ref<Transform> slot)
{
    const PetsPreviewConfig& config = Config<PetsPreviewConfig>();
    for (float progress : Steps(config.airPetAppearAnimationLength)) {
        // The second point lies a small step behind on the spiral, and the difference between the
        // two is the direction of flight.
        const Vec3 position = SpiralPosition(*slot, progress, progress);
        const Vec3 direction =
            Normalized(position - SpiralPosition(*slot, progress, progress - config.airPetAppearDirectionCheckStep));
        // Without movement there is no direction to face, so the rotation stays as it was.
        // Otherwise the curve blends from facing the flight at 0 to the slot's own rotation at 1.
        if (direction != Vec3(0))
            pet->GetTransform().SetRotation(Slerp(LookRotation(direction), slot->Rotation(),
                                                  config.airPetAppearResetRotationCurve.Evaluate(progress)));
        pet->GetTransform().SetPosition(position);
        pet->SetFloat("MoveSpeed", config.airPetAppearAnimationSpeedCurve.Evaluate(progress));
        co_await NextFrame();
    }
}

void BuildEquippedPets(const InventoryScreen& inventory, PetsManager& petsManager)
{
    const PetsPreviewConfig& config = Config<PetsPreviewConfig>();
    auto& visualizer = petsManager.Object().Add<PetsEquipmentInventoryVisualizer>();
    visualizer.material = inventory.stage.material;
    for (size_t i = 0; i < visualizer.petSlots.size(); ++i) {
        // Slot 0 stands at negative x. With an offset of 2 and a turn of 20, it gets x = -2 and
        // 160 degrees, and slot 1 gets x = 2 and 200 degrees.
        const float side = i == 0 ? -1 : 1;
        Transform& slot = inventory.stage.root.AddChild("PetSlot").GetTransform();
        slot.SetLocalPosition(Axis::right * side * config.slotOffsetX);
        slot.SetLocalEulerAngles({0, 180 + side * config.slotTurn, 0});
        visualizer.petSlots[i] = slot;
    }
    // The slots are filled before this, since OnPetAdd dereferences them.
    petsManager.OnPetAdded.Subscribe(visualizer, &PetsEquipmentInventoryVisualizer::OnPetAdd);
    petsManager.OnPetRemoved.Subscribe(visualizer, &PetsEquipmentInventoryVisualizer::OnPetRemove);

    inventory.equipmentController.OnItemEquipped.Subscribe(petsManager, [&petsManager](const Item& item, bool) {
        if (item.itemConfig.IsPet())
            petsManager.AddPet(item.itemConfig.PetSkinType, item.itemData.EquipState);
    });
    // Relies on EquipState still naming the slot while the item is being taken off; the index is
    // needed to find the pet.
    inventory.equipmentController.OnItemUnequipping.Subscribe(petsManager, [&petsManager](const Item& item) {
        if (item.itemConfig.IsPet())
            petsManager.RemovePet(item.itemConfig.PetSkinType, item.itemData.EquipState);
    });
}

} // namespace sawline
