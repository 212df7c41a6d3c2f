/*
 * Takes the capabilities that override file permissions out of the thread's effective set but
 * leaves them permitted, which is what allows the destructor to raise them again.
 */
#include "support/FileRights.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace testing_support {
namespace {
constexpr std::uint32_t kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool setEffective(bool raised) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    // Masked with the permitted set, since capset refuses an effective capability that is not
    // permitted.
    if (raised) data[0].effective |= kOverrides & data[0].permitted;
    else data[0].effective &= ~kOverrides;
    return ::syscall(SYS_capset, &header, data) == 0;
}
} // namespace

ObeyFilePermissions::ObeyFilePermissions() {
    if (::geteuid() != 0) return;
    dropped_ = setEffective(false);
    obeyed_ = dropped_;
}

ObeyFilePermissions::~ObeyFilePermissions() {
    if (dropped_) setEffective(true);
}

} // namespace testing_support
