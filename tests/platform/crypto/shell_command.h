#pragma once

#include <string>
#include <string_view>

namespace bw::test {

struct CommandResult {
    int exitStatus = -1;
    std::string output;
};

// Runs a /bin/sh command line with input on its standard input and returns its standard output;
// standard error is discarded.
CommandResult runShellCommand(const std::string& commandLine, std::string_view input);

// Quotes a text as one shell word.
std::string shellQuoted(std::string_view text);

}  // namespace bw::test
