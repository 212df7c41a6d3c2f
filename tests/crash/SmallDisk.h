#pragma once
#include <filesystem>
#include <string>

namespace crash {

// A file system of its own at a folder (a tmpfs of the given size), so that a disk can
// really be small or full. Mounting needs root: elsewhere it is not mounted, and
// Why() says what stopped it. Unmounted when it goes.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path at, const std::string& size);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::filesystem::path& Path() const { return at_; }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace crash
