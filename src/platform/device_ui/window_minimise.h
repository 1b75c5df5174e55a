#pragma once

namespace bw::devices {

// Minimises the window that has the keyboard focus, as the phone's home behaviour; without one it only logs.
void minimiseFocusedWindow();

}  // namespace bw::devices
