/*
 * Builds the controls of four cheat panels into a column handed in by the caller and runs what
 * their buttons ask for. Each SpawnView adds its widgets, and the first three keep references to
 * those they read or write later and subscribe their handlers. The handlers take no arguments:
 * they read the sliders, dropdowns and text fields at the moment of the click, so SpawnView must
 * have run before them. The dropdowns list an enum's own names, and the chosen name is parsed back
 * into that enum.
 */
#include "devtools/cheats/IntegratedCheats.h"

#include "core/scenes/SceneLoader.h"
#include "devtools/cheats/AttributeCheat.h"
#include "devtools/cheats/CheatsConfig.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/model/ItemController.h"
#include "items/model/ItemFactory.h"
#include "progression/attributes/model/AttributeCatalog.h"
#include "progression/levels/LevelNamesProvider.h"
#include "progression/levels/LevelTracker.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

// The number of levels in one loop: the level slider ends at it and LoadLevel multiplies by it.
constexpr int levelsCount = LevelNamesProvider::LevelNames.size();
const Place row = Place::Top(110);

// Counts from 1 and not from 0, so the labels can show the value as it stands, while LoadLevel has
// to take one off the loop.
Slider& AddCountingSlider(Parent column, std::string name, int highest)
{
    Slider& slider = AddSlider(column, std::move(name), Place::Top(100, Insets::Sides(Space::large)));
    slider.picksWholeNumbers = true;
    slider.SetRange(1, static_cast<float>(highest));
    return slider;
}

// The options are the enumerators' names, unchanged, because ChoiceOf parses them back.
template<class E>
Dropdown& AddEnumDropdown(Parent column, std::string name)
{
    std::vector<std::string> names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto each) { names.push_back(each.name); });
    Dropdown& dropdown = AddDropdown(column, std::move(name), row);
    dropdown.SetOptions(std::move(names));
    return dropdown;
}

// E must be the enum that the dropdown was filled from, since the option is matched by its name
// and not cast from its index.
template<class E>
E ChoiceOf(const Dropdown& dropdown)
{
    return ParseEnum<E>(dropdown.Options().at(dropdown.Value())).value();
}

// Text that is no number counts as 0, as does an empty field. CreateItem refuses that as a count
// and raises it to 1 as a level, while CreateBlueprints adds none.
int NumberIn(const TextField& field)
{
    return ParseInt(field.text).value_or(0);
}

ThemedButton& AddAction(Parent column, const std::string& text)
{
    return AddButton(column, text, Place::Sized(Sizes::button), {.text = text});
}

} // namespace

void LevelTravelCheat::SpawnView(Parent column)
{
    LevelTextField = AddLabel(column, "", row, {TextRole::Heading});
    LevelSlider = AddCountingSlider(column, "LevelSlider", levelsCount);
    LoopTextField = AddLabel(column, "", row, {TextRole::Heading});
    LoopSlider = AddCountingSlider(column, "LoopSlider", Config<CheatsConfig>().loops);
    LevelSlider->OnValueChanged.Subscribe(*this, &LevelTravelCheat::UpdateTexts);
    LoopSlider->OnValueChanged.Subscribe(*this, &LevelTravelCheat::UpdateTexts);
    AddAction(column, "Load").OnClick.Subscribe(*this, &LevelTravelCheat::LoadLevel);
    // The labels are made empty and change only when a slider moves, so they are filled once here.
    UpdateTexts();
}

void LevelTravelCheat::UpdateTexts() const
{
    LevelTextField->text = fmt::format("Level ({0})", ToFixed(LevelSlider->Value(), 0));
    LoopTextField->text = fmt::format("Loop ({0})", ToFixed(LoopSlider->Value(), 0));
}

void LevelTravelCheat::LoadLevel() const
{
    // Both sliders count from 1, so the first loop adds nothing. With 30 levels in a loop, level 5
    // of loop 3 becomes 5 + 30 * 2 = 65.
    const int level = FloorToInt(LevelSlider->Value()) + levelsCount * (FloorToInt(LoopSlider->Value()) - 1);
    // Set before the load, so that the new scene already finds the chosen level active.
    LevelTracker::SetActiveLevel(level);
    SceneLoader::Instance->LoadScene(level);
}

void ItemCreationCheat::SpawnView(Parent column)
{
    ItemsDropdown = AddEnumDropdown<ItemNames>(column, "Item");
    RarityDropdown = AddEnumDropdown<ItemRarity>(column, "Rarity");
    ItemsCountInputField = AddTextField(column, "Count", row, "Count");
    ItemsLevelInputField = AddTextField(column, "ItemLevel", row, "Level");
    AddAction(column, "Create").OnClick.Subscribe(*this, &ItemCreationCheat::CreateItem);
    ResultText = AddLabel(column, "", row);
}

void ItemCreationCheat::CreateItem() const
{
    const int count = NumberIn(*ItemsCountInputField);
    if (count <= 0) {
        ResultText->text = "<color=red>The number of items is not specified!</color>";
        return;
    }
    const auto item = ChoiceOf<ItemNames>(*ItemsDropdown);
    const auto rarity = ChoiceOf<ItemRarity>(*RarityDropdown);
    // The rarity has to be read first, as it sets the highest level. An empty level field gives 0,
    // which is raised to 1.
    const int level = Clamp(NumberIn(*ItemsLevelInputField), 1, ItemConfig::GetMaxLevel(rarity));
    ItemFactory::Instance->CreateItemsCheat(*ItemController::Instance->itemPanelItemsContent, item, rarity, count,
                                            level);
    ResultText->text = fmt::format("Create item ({0},{1},x{2},lv.{3})", ToText(item), ToText(rarity), count, level);
}

void BlueprintCreationCheat::SpawnView(Parent column)
{
    BlueprintsTypeDropdown = AddEnumDropdown<ItemType>(column, "Type");
    BlueprintsCountInputField = AddTextField(column, "Count", row, "Count");
    AddAction(column, "Create").OnClick.Subscribe(*this, &BlueprintCreationCheat::CreateBlueprints);
    ResultText = AddLabel(column, "", row);
}

void BlueprintCreationCheat::CreateBlueprints() const
{
    // A negative count becomes 0, so this cheat cannot take blueprints away.
    const int count = std::max(NumberIn(*BlueprintsCountInputField), 0);
    const auto type = ChoiceOf<ItemType>(*BlueprintsTypeDropdown);
    BlueprintsStorage::Instance->IncreaseBlueprintsCount(type, count);
    ResultText->text = fmt::format("Created {0} Blueprints ({1})", count, ToText(type));
}

void AttributesCheat::SpawnView(Parent column)
{
    for (const auto& [name, config] : Config<AttributeCatalog>().attributes)
        AddAttributeCheat(column, config);
}

} // namespace sawline
