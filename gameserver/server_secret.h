#pragma once

#include <filesystem>
#include <string>

namespace bw::gameserver {

// The server's own secret, kept in the file (readable by its owner only): made of 32 random bytes on the first
// start. A file that does not hold a secret is set aside as "<file>.broken" and a new secret is made. The secret
// is never logged.
std::string serverSecret(const std::filesystem::path& file);

}  // namespace bw::gameserver
