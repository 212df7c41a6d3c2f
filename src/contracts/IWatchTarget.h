#pragma once

namespace KV {

class ICombatUnit;

// Something that aims at a unit. A unit keeps its watchers and, when it goes back to
// its pool, tells each to drop the aim.
class IWatchTarget {
public:
    virtual ~IWatchTarget() = default;
    virtual ICombatUnit* Target() const = 0;
    virtual void SetTarget(ICombatUnit* unit) = 0;
    virtual void ReleaseTarget() = 0;
};

} // namespace KV
