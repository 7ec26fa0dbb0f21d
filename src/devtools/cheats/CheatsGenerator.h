#pragma once

#include "devtools/cheats/Cheat.h"

namespace sawline {

class ThemedButton;

// Makes a tab for each kind of simple cheat and for each integrated one, and fills the page of the active tab.
class CheatsGenerator : public Component {
public:
    static constexpr Vec2 tabSize{440, 104};

    Ref<SceneObject> tabsParent;
    Ref<SceneObject> pageParent;
    std::vector<std::unique_ptr<SimpleCheat>> simpleCheats;
    std::vector<std::unique_ptr<IntegratedCheat>> integratedCheats;

private:
    using PageBuilder = std::function<void(Parent column)>;

    void OnCreate() override { Initialize(); }

    void Initialize();
    void AddTab(const std::string& label, PageBuilder buildPage);
    void ChangeActiveTab(ThemedButton& tab, const PageBuilder& buildPage);
    void SpawnSimpleCheatsWith(CheatType type, Parent column) const;

    Ref<ThemedButton> activeTab;
    Ref<SceneObject> page;
};

} // namespace sawline
