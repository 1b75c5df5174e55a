/*
 * Tells whether an event is active; without a status it is not.
 */
#include "events/framework/i_merge_event.h"

namespace bw {

bool MergeEventsExtensions::isEventActive(const IMergeEvent& event) {
    const MergeEventStatusPtr status = event.getStatus();
    return status && status->isActive;
}

}  // namespace bw
