#pragma once
#include <cstdint>
#include <string>

namespace KV {

// Root of every framework object: two ids and two-phase disposal.
class AObject {
public:
    AObject();
    explicit AObject(std::string objType);
    virtual ~AObject() = default;
    AObject(const AObject&) = delete;
    AObject& operator=(const AObject&) = delete;

    virtual const std::string& ObjType() const { return objType_; }
    // Drawn once from a GUID; stays the same across pool reuse.
    virtual std::uint64_t InstanceID() const { return instanceId_; }
    // Renewed each time a pool hands the object out again.
    virtual std::uint64_t UniqueID() const { return uniqueId_; }
    virtual void UpdateUniqueID();
    virtual void OnDispose() { isDisposed_ = true; }
    virtual void OnLateDispose() {}

    bool IsDisposed() const { return isDisposed_; }
    // Takes its unique id from another counter (a fight's, for the objects of a fight).
    void TakeUniqueID(std::uint64_t id) { uniqueId_ = id; }

protected:
    void ClearDisposed() { isDisposed_ = false; }

private:
    std::string objType_;
    std::uint64_t instanceId_;
    bool isDisposed_ = false;
    std::uint64_t uniqueId_;
};

} // namespace KV
