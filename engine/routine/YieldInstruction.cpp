/*
 * Turns each instruction into a fresh Wait, so nothing about a wait in progress is stored in the
 * instruction.
 */
#include "engine/routine/YieldInstruction.h"

namespace engine {

Wait WaitForSeconds::Describe() const {
    Wait w;
    w.kind = Wait::Kind::Seconds;
    // Still a length here; detail::Arm() adds the current time to make it a deadline.
    w.until = seconds_;
    return w;
}

Wait WaitForSecondsRealtime::Describe() const {
    Wait w;
    w.kind = Wait::Kind::SecondsRealtime;
    w.until = seconds_;
    return w;
}

Wait WaitForEndOfFrame::Describe() const {
    Wait w;
    w.kind = Wait::Kind::EndOfFrame;
    return w;
}

Wait WaitForFixedUpdate::Describe() const {
    Wait w;
    w.kind = Wait::Kind::FixedUpdate;
    return w;
}

Wait WaitUntil::Describe() const {
    Wait w;
    w.kind = Wait::Kind::Until;
    w.predicate = predicate_;
    return w;
}

Wait WaitWhile::Describe() const {
    Wait w;
    w.kind = Wait::Kind::While;
    w.predicate = predicate_;
    return w;
}

} // namespace engine
