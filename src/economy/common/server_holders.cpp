/*
 * Keeps one process-wide pointer to the installed holders; install has to run before current,
 * which throws while the pointer is null.
 */
#include "economy/common/server_holders.h"

#include <stdexcept>

namespace bw {

namespace {

const ServerHolders* installedHolders = nullptr;

}  // namespace

const ServerHolders& ServerHolders::current() {
    if (!installedHolders) throw std::logic_error("No game-server holders are installed for the economy");
    return *installedHolders;
}

void ServerHolders::install(const ServerHolders* holders) {
    installedHolders = holders;
}

}  // namespace bw
