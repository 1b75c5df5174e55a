/*
 * Builds the texts and analytics ids of an event task from its stored info, its event id and its
 * kind, anew on each call.
 */
#include "events/framework/merge_event_task.h"

#include <fmt/format.h>

#include "core/translation/translation.h"
#include "game/board/model/merge_item.h"

namespace bw {

// The place in the chain is left out, so all tasks of chain 0 share "event.task.0";
// analyticsInternalId adds the place.
std::string MergeEventTask::taskId() const {
    return fmt::format("event.task.{0}", info_.taskId);
}

std::string MergeEventTask::title() const {
    std::string joined;
    for (const MergeItemQuantity& required : info_.mergeItems) {
        const MergeItemPtr item = required.item();
        // When the id gives no item, the raw serialization id goes to the translation instead, so
        // the entry is not dropped from the title.
        const std::string name = Translation::_(item ? item->displayName : required.mergeItemSerializationId);
        joined += joined.empty() ? name : ", " + name;
    }
    return joined;
}

std::string MergeEventTask::analyticsName() const {
    return fmt::format("{0}-Event-{1}-{2}", taskId(), eventTypeName(eventType_), eventId_);
}

std::string MergeEventTask::toastIfCanNotFinishTask() const {
    return Translation::_("This task requires more items");
}

std::vector<ExtendedMergeItemPrize> MergeEventTask::getPrizes() const {
    return ExtendedMergeItemPrizeExtensions::convertToExtendedPrize(info_.prizeItems);
}

std::string MergeEventTask::analyticsInternalId() const {
    return fmt::format("ev.{0}.{1}.{2}", eventId_, info_.taskId, info_.taskSequenceId);
}

}  // namespace bw
