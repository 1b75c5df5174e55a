/*
 * Draws a new GUID for each requirement built from a name.
 */
#include "shell/loading/loading_requirement.h"

namespace bw {

LoadingRequirement::LoadingRequirement(std::string name) : name_(std::move(name)), id_(crypto::Guid::newGuid()) {}

}  // namespace bw
