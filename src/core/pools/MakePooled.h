#pragma once

#include "core/pools/PooledMemory.h"

#include <memory>
#include <utility>

namespace sawline {

// Like std::make_shared, for small objects that come and go every frame: the memory of the dead ones is used again,
// and what a level built goes back when the next one begins.
template<class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args)
{
    // Never destroyed, since a static may still own one of its objects at exit.
    [[clang::no_destroy]] static PooledMemory memory;
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&memory), std::forward<Args>(args)...);
}

} // namespace sawline
