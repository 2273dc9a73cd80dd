/*
 * Changes a file's mode bits and keeps a set of the forbidden paths, whose emptiness decides
 * whether a thread run by root holds the two capabilities that let it ignore mode bits.
 */
#include "journey/forbid.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <set>
#include <stdexcept>

namespace tt::journey {
namespace {

constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

void SetOverrides(bool isOn) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) throw std::runtime_error("cannot read the thread's capabilities");
    // Only the effective set changes. The bits stay in the permitted set, without which they could
    // not be raised again.
    data[0].effective = isOn ? data[0].effective | (data[0].permitted & kOverrides) : data[0].effective & ~kOverrides;
    if (syscall(SYS_capset, &header, data) != 0) throw std::runtime_error("cannot change the thread's capabilities");
}

std::set<std::string>& Forbidden() {
    static std::set<std::string> forbidden;
    return forbidden;
}

}  // namespace

void Forbid(const std::string& path, bool isForbidden) {
    if (chmod(path.c_str(), isForbidden ? 0 : 0644) != 0) throw std::runtime_error("cannot change the mode of " + path);
    std::set<std::string>& forbidden = Forbidden();
    if (isForbidden) {
        forbidden.insert(path);
    } else {
        forbidden.erase(path);
    }
    // With two files forbidden, giving one back leaves the set non-empty and the overrides off;
    // they return with the last.
    if (geteuid() == 0) SetOverrides(forbidden.empty());
}

}  // namespace tt::journey
