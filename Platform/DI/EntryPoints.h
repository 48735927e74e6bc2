#pragma once
// Entry points: interfaces a registered object implements to be called by its scope.
// Each phase runs in registration order:
//   Initialize, PostInitialize  when the scope is built;
//   Start, PostStart            at the start phase of the next frame;
//   Tick                        every frame update;  FixedTick  every fixed step;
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

class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

class IPostStartable {
public:
    virtual ~IPostStartable() = default;
    virtual void PostStart() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Platform::DI
