#pragma once

namespace bw {

// Registers every developer widget of the menu, once, before the menu is made.
void registerDeveloperWidgets();

}  // namespace bw
