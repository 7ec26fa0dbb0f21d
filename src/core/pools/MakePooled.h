#pragma once

#include <memory>
#include <memory_resource>
#include <utility>

namespace sawline {

// Like std::make_shared, for small objects that come and go every frame: the memory of the dead ones is used again.
template<class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args)
{
    // Never destroyed, since a static may still own one of its objects at exit.
    [[clang::no_destroy]] static std::pmr::unsynchronized_pool_resource memory;
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&memory), std::forward<Args>(args)...);
}

} // namespace sawline
