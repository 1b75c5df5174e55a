/*
 * Runs shell commands for the tests and quotes text for them. runShellCommand writes the input to
 * a temporary file, redirects the command's standard input from it and reads the output through
 * popen. The file is needed because popen opens a pipe in one direction.
 */
#include "shell_command.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace bw::test {

namespace {

class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view content) {
        // mkstemp replaces the X characters in path_ itself and creates the file, so the name is
        // unique from here on.
        const int descriptor = mkstemp(path_.data());
        if (descriptor < 0) throw std::runtime_error("cannot create a temporary file");
        close(descriptor);
        std::ofstream(path_, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_ = "/tmp/bw_crypto_test_XXXXXX";
};

}  // namespace

CommandResult runShellCommand(const std::string& commandLine, std::string_view input) {
    const TemporaryFile inputFile(input);
    // The parentheses make both redirections cover the whole line, even when it joins several
    // commands with && or a semicolon.
    const std::string fullLine = "(" + commandLine + ") < " + shellQuoted(inputFile.path()) + " 2>/dev/null";
    FILE* pipe = popen(fullLine.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start: " + commandLine);
    CommandResult result;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, count);
    const int status = pclose(pipe);
    // -1 stands for a shell that did not exit normally, for example one killed by a signal.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string shellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one
            // added and a new one opened: a'b becomes 'a'\''b'.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace bw::test
