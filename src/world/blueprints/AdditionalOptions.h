#pragma once

#include "engine/assets/Describe.h"

#include <memory>
#include <string>
#include <vector>

namespace sawline {

class JsonReader;

// Something extra that a level option hands to each of its tiles.
class ITileAdditionalOption {
public:
    virtual ~ITileAdditionalOption() = default;
};

// An option with state, which every level start resets.
class IResettableAdditionalOption {
public:
    virtual void Reset() = 0;

protected:
    ~IResettableAdditionalOption() = default;
};

// What a wooden box holds.
struct LootOption : ITileAdditionalOption {
    std::string preset;
};
BOOST_DESCRIBE_STRUCT(LootOption, (), (preset))

using AdditionalOptions = std::vector<std::shared_ptr<ITileAdditionalOption>>;

// A level file names the kind of each option: {"LootOption": {...}}.
void ReadJson(const JsonReader& reader, std::shared_ptr<ITileAdditionalOption>& result);

} // namespace sawline
