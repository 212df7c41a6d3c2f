/*
 * Declares one small abstract interface per framework event, so that a class inherits just the
 * hooks it answers. A system filed for the event makes the call, as RectComponentUpdateSystem does
 * with OnUpdate; IOperate declares no hook beyond its destructor.
 */
#pragma once

namespace KV {

// Per-event hooks a framework object may offer to its systems.
class IInit {
public:
    virtual ~IInit() = default;
    virtual void OnInit() = 0;
};
class ICreate {
public:
    virtual ~ICreate() = default;
    virtual void OnCreate() = 0;
};
class IAwake {
public:
    virtual ~IAwake() = default;
    virtual void OnAwake() = 0;
};
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void OnUpdate() = 0;
};
class IAppPause {
public:
    virtual ~IAppPause() = default;
    virtual void OnAppPause() = 0;
};
class IAppContinue {
public:
    virtual ~IAppContinue() = default;
    virtual void OnAppContinue() = 0;
};
class IDormancy {
public:
    virtual ~IDormancy() = default;
    virtual void OnDormancy() = 0;
};
class IOperate {
public:
    virtual ~IOperate() = default;
};

} // namespace KV
