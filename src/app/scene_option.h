#pragma once

#include <string>

namespace bw::app {

// `--scene NAME`: opens the named editor scene in place of the launch. Development builds only; false (logged)
// for a name that is no editor scene or in a shipped build.
bool openSceneOption(const std::string& name);

}  // namespace bw::app
