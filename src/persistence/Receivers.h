#pragma once

namespace sawline {

class Cache;

// An object that can stand in the PersistenceManager's list. It is also one or more of the receivers below.
class IOrderable {
public:
    virtual ~IOrderable() = default;
};

// Called when the scene starts, before the same object is given the cache.
class ILongtermInitializationReceiver {
public:
    virtual void OnInitialize() = 0;

protected:
    ~ILongtermInitializationReceiver() = default;
};

// Called when the scene starts. Without a cache the level starts fresh; one that is given does not outlast the call.
class ICacheInitializationReceiver {
public:
    virtual void OnInitialize(const Cache* cache) = 0;

protected:
    ~ICacheInitializationReceiver() = default;
};

// Called at every save, to write the object's long-term keys.
class ILongtermDeinitializationReceiver {
public:
    virtual void OnDeinitialize() = 0;

protected:
    ~ILongtermDeinitializationReceiver() = default;
};

// Called at every save of an unfinished level, to write all of the object's members into an empty cache.
class ICacheDeinitializationReceiver {
public:
    virtual void OnDeinitialize(Cache& cache) = 0;

protected:
    ~ICacheDeinitializationReceiver() = default;
};

} // namespace sawline
