#pragma once

namespace testing_support {

// While it lives, the calling thread, and every thread it starts meanwhile, obeys
// file permissions even when the tests run as root: the capabilities that override
// them are dropped from the thread's effective set and raised again at the end.
// Without root it changes nothing.
class ObeyFilePermissions {
public:
    ObeyFilePermissions();
    ~ObeyFilePermissions();
    ObeyFilePermissions(const ObeyFilePermissions&) = delete;
    ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

    // False when root's rights could not be dropped (a test then skips).
    bool Obeyed() const { return obeyed_; }

private:
    bool obeyed_ = true;
    bool dropped_ = false;
};

} // namespace testing_support
