/*
 * Mounts a tmpfs in the constructor and undoes it in the destructor, where mounted_ decides
 * whether there is anything to undo.
 */
#include "SmallDisk.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace crash {

SmallDisk::SmallDisk(std::filesystem::path at, const std::string& size) : at_(std::move(at)) {
    std::filesystem::create_directories(at_);
    const std::string options = "size=" + size;
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_)
        why_ = std::string("cannot mount a small file system here (") + std::strerror(errno) + "); it needs root";
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH lets the unmount go through while files there are still open.
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
}

} // namespace crash
