/*
 * Spawns the opener as a child process and returns at once, while a detached thread collects its
 * exit status.
 */
#include "platform/devices/desktop_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/engine/log.h"

extern char** environ;

namespace bw::devices {

void openInDesktopBrowser(const std::string& url) {
    // The argument array takes writable char pointers, hence these local copies.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so the message is made from the result and not
    // from errno.
    if (const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ); error != 0) {
        engine::Log::error(std::string("[Device] Cannot start xdg-open: ") + std::strerror(error));
        return;
    }
    // Reaped in the background, so that no finished opener stays behind.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

}  // namespace bw::devices
