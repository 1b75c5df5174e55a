#pragma once

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table.h"

namespace bw::ScrollLayout {

// Lays the table out again and puts the scroll back at its start two frames after a pop-up opened, once its
// widgets have started and have their final sizes.
engine::Routine resetAfterOpening(engine::Ref<ui::Table> table, engine::Ref<ui::ScrollView> scrollView);

}  // namespace bw::ScrollLayout
