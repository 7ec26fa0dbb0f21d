#pragma once

#include <vector>

namespace sawline {

struct AttributeConfig;

// Commands for a developer's own code or debugger. Nothing in the game calls them.
namespace EditorCheats {

// Stops the loop from growing and takes every resource tile away.
void ClearLevel();

} // namespace EditorCheats

struct BotAttributeCheat {
    const AttributeConfig* attributeConfig = nullptr;
    int amount = 0;

    void Setup() const;
};

// The attributes that a test bot is granted in one go.
struct BotAttributesController {
    std::vector<BotAttributeCheat> botAttributeCheats;

    void SetupBotAttributes() const;
    void AddAttribute() { botAttributeCheats.emplace_back(); }
};

} // namespace sawline
