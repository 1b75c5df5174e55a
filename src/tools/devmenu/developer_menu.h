#pragma once

namespace bw {

// Puts the developer menu over every scene: the launcher shows again when the application comes back.
void startDeveloperMenu();

}  // namespace bw
