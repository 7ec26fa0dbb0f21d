#pragma once

#include "engine/scene/Scenes.h"

#include <memory_resource>

namespace sawline {

// The memory of one kind of small object that comes and goes. Freed blocks are used again, and whatever the last
// scene built of this kind goes back once a new scene begins with none of it alive: otherwise the largest field of
// all would stay in memory for good after its level.
class PooledMemory final : public std::pmr::memory_resource {
public:
    explicit PooledMemory(std::pmr::memory_resource* upstream = std::pmr::new_delete_resource()) : pool(upstream) {}

private:
    void* do_allocate(size_t bytes, size_t alignment) override
    {
        if (std::exchange(scene, Scenes::LoadCount()) != Scenes::LoadCount() && alive == 0)
            pool.release();
        ++alive;
        return pool.allocate(bytes, alignment);
    }

    void do_deallocate(void* block, size_t bytes, size_t alignment) override
    {
        --alive;
        pool.deallocate(block, bytes, alignment);
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::pmr::unsynchronized_pool_resource pool;
    size_t alive = 0;
    int scene = Scenes::LoadCount();
};

} // namespace sawline
