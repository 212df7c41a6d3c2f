#pragma once

namespace engine {

class NavMeshService;

// A component that works through the active navigation-mesh service while it is live
// (the agent, the obstacle). A member that goes live with no active service waits, and
// the next service to go live takes every waiting member; a service that stops hands
// its members on to the next active one, or back to waiting.
class NavMeshMember {
public:
    virtual ~NavMeshMember() = default;

protected:
    NavMeshService* service() const { return service_; }
    // Joins the active service, or waits for one.
    void Join();
    // Leaves the service, or stops waiting.
    void Leave();

    // The service took the member in / let it go (the member's own calls included).
    virtual void OnAttached(NavMeshService& service) = 0;
    virtual void OnDetached(NavMeshService& service) = 0;
    // The service's fixed step: before the crowd moves, and after it moved.
    virtual void BeforeStep() {}
    virtual void AfterStep(float /*dt*/) {}

private:
    friend class NavMeshService;
    NavMeshService* service_ = nullptr;
    bool waiting_ = false;
};

} // namespace engine
