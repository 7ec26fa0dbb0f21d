/*
 * Builds the tabs and swaps the pages below them. Each tab keeps a function that fills a column,
 * and a click on it replaces the old page with a fresh scroll view for that function to fill. The
 * tabs are made once, so both cheat lists and both parents must be set before that.
 */
#include "devtools/cheats/CheatsGenerator.h"

#include "ui/kit/Kit.h"

namespace sawline {

void CheatsGenerator::Initialize()
{
    Instantiate([this] {
        // The tabs follow the described enumerators, so a new kind gets its tab once
        // BOOST_DESCRIBE_ENUM lists it.
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<CheatType>>([this](auto type) {
            AddTab(type.name, [this, type](Parent column) { SpawnSimpleCheatsWith(type.value, column); });
        });
        for (const auto& cheat : integratedCheats)
            AddTab(cheat->TabLabel, std::bind_front(&IntegratedCheat::SpawnView, cheat.get()));
    });
}

void CheatsGenerator::AddTab(const std::string& label, PageBuilder buildPage)
{
    ThemedButton& tab = AddButton(*tabsParent, label, Place::Sized(tabSize),
                                  {.text = label, .tone = Tone::Grey, .role = TextRole::Label});
    // The first tab opens itself. This must come before the builder is moved into the click
    // handler below.
    if (!activeTab)
        ChangeActiveTab(tab, buildPage);
    tab.OnClick.Subscribe(*this, [this, &tab, buildPage = std::move(buildPage)] { ChangeActiveTab(tab, buildPage); });
}

void CheatsGenerator::ChangeActiveTab(ThemedButton& tab, const PageBuilder& buildPage)
{
    if (activeTab == tab)
        return;
    if (activeTab) {
        activeTab->SetTone(Tone::Grey);
        // Hidden first, so that it is out of sight whenever its destruction takes effect.
        page->SetActive(false);
        page->Destroy();
    }
    activeTab = tab;
    tab.SetTone(Tone::Blue);
    Instantiate([&] {
        const ScrollView& view = AddScrollColumn(*pageParent, "Page", Place::Fill());
        page = view.Object();
        buildPage(*view.content);
    });
}

void CheatsGenerator::SpawnSimpleCheatsWith(CheatType type, Parent column) const
{
    for (const auto& cheat : simpleCheats) {
        if (cheat->CheatType != type)
            continue;
        ThemedButton& view =
            AddButton(column, "Cheat", Place::Sized({760, Sizes::smallButton.y}), {.text = cheat->Label()});
        // The call comes from the captured button itself, so the view exists whenever the handler
        // runs.
        view.OnClick.Subscribe(*cheat, [&view, &cheat = *cheat] {
            cheat.OnClick();
            view.label->text = cheat.Label();
        });
    }
}

} // namespace sawline
