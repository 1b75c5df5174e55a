#pragma once

#include <filesystem>

#include "options.h"

namespace bw::app {

// Sets the device stand-ins up for this run: the scripted plug-ins' rules (data/devices/plugin_rules.json, or
// --plugin-rules), the journal's folder (--device-journal) and, with a window, the desktop's browser and window.
// The two options need a development build: false (logged) when given to another.
bool setUpDeviceStandIns(const Options& options, const std::filesystem::path& dataPath, bool developmentBuild);
// The device's notification store in the user's data folder: the notifications due now are shown, and
// --open-notification names the one whose tap starts the run (an id that is not a shown notification is logged).
void setUpNotificationStore(const Options& options, const std::filesystem::path& userDataPath);
// Ends a written journal with the crash report's metadata.
void finishDeviceJournal();

}  // namespace bw::app
