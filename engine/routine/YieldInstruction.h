#pragma once
#include <functional>

#include "engine/routine/Wait.h"

namespace engine {

// Something a routine can co_await. Instructions only describe the wait; the same
// object may be awaited by many routines and many times.
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    // Fills in the wait (the scheduler stamps the start time and frame).
    virtual Wait Describe() const = 0;
};

// Resumes on the next frame.
struct NextFrame {};

// Resumes on the first frame on which `seconds` of game (scaled) time have passed.
class WaitForSeconds : public YieldInstruction {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    Wait Describe() const override;

private:
    float seconds_;
};

// The same on unscaled time.
class WaitForSecondsRealtime : public YieldInstruction {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    Wait Describe() const override;

private:
    float seconds_;
};

// Resumes at the end of the current frame, after every update hook.
class WaitForEndOfFrame : public YieldInstruction {
public:
    Wait Describe() const override;
};

// Resumes after the next fixed step.
class WaitForFixedUpdate : public YieldInstruction {
public:
    Wait Describe() const override;
};

// Resumes on the first later frame on which the predicate holds (WaitUntil) or
// no longer holds (WaitWhile).
class WaitUntil : public YieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    Wait Describe() const override;

private:
    std::function<bool()> predicate_;
};

class WaitWhile : public YieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    Wait Describe() const override;

private:
    std::function<bool()> predicate_;
};

} // namespace engine
