#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace tt {

std::optional<int> ExitCodeWithin(const std::function<int()>& work, std::chrono::milliseconds limit) {
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        // Nothing may leave the child but its code: not even a failure, which the test of the parent reports.
        int code = 255;
        try {
            code = work();
        } catch (...) {
        }
        _exit(code);
    }
    constexpr std::chrono::milliseconds kLook{20};
    int status = 0;
    for (auto waited = std::chrono::milliseconds(0); waited < limit; waited += kLook) {
        if (waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
        }
        std::this_thread::sleep_for(kLook);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

}  // namespace tt
