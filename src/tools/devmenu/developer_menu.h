#pragma once

namespace bw {

// Puts the developer menu over every scene (the launcher shows again when the application comes back) and the
// map object counter on every map.
void startDeveloperMenu();

}  // namespace bw
