/*
 * Ties the badge's game object to the unread count that RequestsManager::refresh() publishes.
 */
#include "social/friends/counter_requests.h"

#include "core/subjects/root_subject_context.h"
#include "platform/engine/game_object.h"
#include "social/friends/requests_manager.h"

#include <string>

namespace bw {

void CounterRequests::start() {
    auto* context = gameObject().getComponent<RootSubjectContext>();
    if (!context) context = gameObject().addComponent<RootSubjectContext>();
    RequestsManager::Instance().unreadRequests().subscribe(
        context, SubjectHandler<std::int32_t>([self = engine::Ref<CounterRequests>(this)](std::int32_t unread) {
            // The handler goes through a Ref and tests it, so a count that arrives after the
            // component is gone does nothing.
            if (CounterRequests* counter = self.get()) counter->show(unread);
        }),
        false);
}

void CounterRequests::show(int unread) {
    // A count of 3 shows "3"; 0 hides the object and leaves the old text.
    gameObject().setActive(unread > 0);
    if (unread <= 0) return;
    if (ui::Label* label = counterLabel.get()) label->setText(std::to_string(unread));
}

}  // namespace bw
