#include "platform/engine/application.h"

#include <cstdlib>

namespace bw::engine {

Application::Application()
    : versionText_(BW_VERSION_TEXT), dataPath_("data"), persistentDataPath_(defaultPersistentDataPath()) {}

bool Application::isDevelopmentBuild() const {
#ifdef BW_DEV_BUILD
    return true;
#else
    return false;
#endif
}

std::filesystem::path Application::defaultPersistentDataPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "bellwick";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "bellwick";
    return std::filesystem::path(".local") / "share" / "bellwick";
}

}  // namespace bw::engine
