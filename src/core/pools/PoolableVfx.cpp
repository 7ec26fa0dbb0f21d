/*
 * Hands finished particle effects back to the VfxPool. A non-looping effect is set to deactivate
 * on completion, so that OnDisable can return it, while a looping one needs a call to
 * ReturnToPool.
 */
#include "core/pools/PoolableVfx.h"

#include "core/pools/VfxPool.h"

namespace sawline {

namespace {

bool IsBeingDestroyed(const SceneObject& object)
{
    // Climbs the parents, because the doomed object may be an ancestor.
    return object.IsDoomed() || (object.Parent() && IsBeingDestroyed(*object.Parent()));
}

} // namespace

PoolableVfx::PoolableVfx(ParticleSystem& vfx, VfxType type, VfxSpawnType emissionType)
    : Vfx(vfx), Type(type), EmissionType(emissionType)
{
}

void PoolableVfx::ReturnToPool()
{
    const Ref<VfxPool> pool = VfxPool::Instance();
    // Without a pool nothing happens, and the completion callback does not run either.
    if (!pool)
        return;
    // Works on a copy, so a callback that sets a new one does not destroy the function being run.
    if (const auto callback = onComplete)
        callback(*this);
    pool->Add(Type, *this);
}

void PoolableVfx::OnCreate()
{
    isPoolingOnDisable = !Vfx.settings.isLooping;
    Vfx.deactivatesWhenCompleted = isPoolingOnDisable;
}

void PoolableVfx::OnDisable()
{
    // An effect that goes down with its parent would lie dead in the pool.
    if (isPoolingOnDisable && !IsBeingDestroyed(Object()))
        ReturnToPool();
}

} // namespace sawline
