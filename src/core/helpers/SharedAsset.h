#pragma once

namespace sawline {

// The base of a plain object that the whole process shares and that outlives every scene, such as the wallet or an
// event bus: `Inventory::Shared().gems`. It is made on first use.
template<class T>
class SharedAsset {
public:
    SharedAsset() = default;
    SharedAsset(const SharedAsset&) = delete;
    SharedAsset& operator=(const SharedAsset&) = delete;

    static T& Shared()
    {
        static T asset;
        return asset;
    }
};

} // namespace sawline
