/*
 * Registers the shared screens' templates by passing them to the top panel.
 */
#include "screens/shared/register_shared_screens.h"

#include "screens/shared/top_panel_layout.h"

namespace bw {

void registerSharedScreens(engine::ObjectTemplates& templates) {
    registerTopPanelTemplates(templates);
}

}  // namespace bw
