#pragma once
// Entry points: interfaces a registered object implements to be called by its scope.
// Each phase runs in registration order:
//   Initialize, PostInitialize  when the scope is built;
//   Start, PostStart            at the start phase of the next frame;
//   Tick                        every frame update;  PhysicsTick  every fixed step;
//   Dispose                     when the scope is disposed (for objects the scope made).

namespace Platform::DI {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IPostInitializable {
public:
    virtual ~IPostInitializable() = default;
    virtual void PostInitialize() = 0;
};

class IStartEntry {
public:
    virtual ~IStartEntry() = default;
    virtual void Start() = 0;
};

class IPostStartEntry {
public:
    virtual ~IPostStartEntry() = default;
    virtual void PostStart() = 0;
};

class ITickEntry {
public:
    virtual ~ITickEntry() = default;
    virtual void Tick() = 0;
};

class IPhysicsTickEntry {
public:
    virtual ~IPhysicsTickEntry() = default;
    virtual void PhysicsTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Platform::DI
