/*
 * Replaces, reads and tidies up after whole files using POSIX calls. A write goes through a
 * temporary file in the target's own folder, and the order write, sync, close, rename matters: the
 * target is touched only once the new bytes are on disk. A process killed midway leaves its
 * temporary file, which the cleanup later finds by its name prefix.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace engine {
namespace {
std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// A single write may take only part of the data: if 4096 of 10000 bytes are accepted, the next
// call starts at byte 4096 with 5904 left. A call interrupted by a signal is repeated.
bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::filesystem::path temp = target;
    // The process id keeps two processes that write the same target from sharing a temporary file.
    temp += ".tmp." + std::to_string(::getpid());

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errnoText(("open " + temp.string()).c_str());
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok) error = errnoText("write");
    // Without this sync, the rename could reach the disk before the data, and a crash could leave
    // an incomplete target.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errnoText("fsync");
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errnoText("close");
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errnoText(("rename to " + target.string()).c_str());
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure here does not change the result, because the target already holds the new content.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Matches the temporary files of any process id, so call it only when no write of this target is
// under way.
void AtomicFile::RemoveLeftovers(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = target.filename().string() + ".tmp.";
    std::error_code ec;
    // A missing folder sets ec, and the loop does not run.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code removed;
            std::filesystem::remove(it->path(), removed);
        }
    }
}

bool AtomicFile::Read(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return !in.bad();
}

} // namespace engine
