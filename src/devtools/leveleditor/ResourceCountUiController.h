#pragma once

#include "engine/canvas/text/Text.h"

namespace sawline::Peltwick::TrainLevelEditor {

struct ResCountArgs {
    std::string ResName;
    int ResCount = 0;
    Color ResColor;
};

// Shows how many tiles a painted map holds.
class ResourceCountUiController : public Component {
public:
    int maxTabs = 2;
    Ref<Text> totalCount;
    Ref<Text> resCount;

    void SetResCount(int count) { totalCount->text = fmt::format("TOTAL COUNT: {0}", count); }

    // One line each, with the names in a column.
    void SetResCount(std::span<const ResCountArgs> resources)
    {
        resCount->text.clear();
        for (const auto& [name, count, color] : resources) {
            const std::string tabs(std::max(count > 999 ? maxTabs - 1 : maxTabs, 0), '\t');
            resCount->text +=
                fmt::format("<color=#{0}>{1}{2}{3}</color>\n", color.ToHex().substr(1), count, tabs, name);
        }
    }
};

} // namespace sawline::Peltwick::TrainLevelEditor
