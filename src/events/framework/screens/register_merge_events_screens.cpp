/*
 * Hands one template store to the prize list and the promo row, each of which registers its own
 * templates.
 */
#include "events/framework/screens/register_merge_events_screens.h"

#include "events/framework/screens/merge_event_prizes_list.h"
#include "events/framework/screens/merge_event_promo_row.h"

namespace bw {

void registerMergeEventsScreens(engine::ObjectTemplates& templates) {
    MergeEventPrizesList::registerTemplates(templates);
    MergeEventPromoRow::registerTemplates(templates);
}

}  // namespace bw
