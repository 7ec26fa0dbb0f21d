#pragma once

#include "devtools/cheats/Cheat.h"

namespace sawline {

class Dropdown;
class Slider;
class Text;
class TextField;

// Makes any level of any loop the active one and loads its scene. The level being left is saved as at any change of
// scene, so a level played in the same scene takes up where it stood.
class LevelTravelCheat : public IntegratedCheat {
public:
    LevelTravelCheat() : IntegratedCheat("Travel") {}

    void SpawnView(Parent column) override;

private:
    void UpdateTexts() const;
    void LoadLevel() const;

    Ref<Slider> LevelSlider;
    Ref<Slider> LoopSlider;
    Ref<Text> LevelTextField;
    Ref<Text> LoopTextField;
};

class ItemCreationCheat : public IntegratedCheat {
public:
    ItemCreationCheat() : IntegratedCheat("Items") {}

    void SpawnView(Parent column) override;

private:
    void CreateItem() const;

    Ref<Dropdown> ItemsDropdown;
    Ref<Dropdown> RarityDropdown;
    Ref<TextField> ItemsCountInputField;
    Ref<TextField> ItemsLevelInputField;
    Ref<Text> ResultText;
};

class BlueprintCreationCheat : public IntegratedCheat {
public:
    BlueprintCreationCheat() : IntegratedCheat("Blueprints") {}

    void SpawnView(Parent column) override;

private:
    void CreateBlueprints() const;

    Ref<Dropdown> BlueprintsTypeDropdown;
    Ref<TextField> BlueprintsCountInputField;
    Ref<Text> ResultText;
};

// A row for each attribute of the catalog.
class AttributesCheat : public IntegratedCheat {
public:
    AttributesCheat() : IntegratedCheat("Attributes") {}

    void SpawnView(Parent column) override;
};

} // namespace sawline
