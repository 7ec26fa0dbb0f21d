#pragma once

#include "persistence/cache/ModuleMeta.h"

#include <functional>
#include <span>

namespace sawline {

// A record whose members are versioned modules, which the file layer can save and fill without knowing them.
class ModulesContainer {
public:
    virtual ~ModulesContainer() = default;

    // In slot order.
    std::vector<ModuleMeta> Meta() const;

    // These throw unless the meta is one of the container's, and the value is of its type.
    std::any GetModule(const ModuleMeta& moduleMeta) const;
    void SetModule(const ModuleMeta& moduleMeta, std::any value);

protected:
    struct Slot {
        template<class Container, class T>
        Slot(T Container::* member, int version)
            : type(ModuleType::Of<T>()),
              version(version),
              get([member](const ModulesContainer& self) {
                  return std::any(static_cast<const Container&>(self).*member);
              }),
              set([member](ModulesContainer& self, std::any value) {
                  static_cast<Container&>(self).*member = std::any_cast<T>(std::move(value));
              })
        {
        }

        const ModuleType& type;
        int version;
        std::function<std::any(const ModulesContainer&)> get;
        std::function<void(ModulesContainer&, std::any)> set;
    };

    virtual std::span<const Slot> Slots() const = 0;

private:
    const Slot& SlotOf(const ModuleMeta& moduleMeta) const;
};

} // namespace sawline
