/*
 * Keeps the started holder in a static slot and answers picture lookups from the copy of diaryMap
 * that start() takes, so entries added to diaryMap later are not found.
 */
#include "screens/story/diary/diary_holder.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bw {

namespace {

engine::Ref<DiaryHolder>& registered() {
    // current() slot: the started holder.
    static engine::Ref<DiaryHolder> holder;
    return holder;
}

}  // namespace

DiaryHolder* DiaryHolder::instance() {
    return registered().get();
}

std::optional<std::string> DiaryHolder::getDairyPage(const std::string& id) const {
    const auto found = diarySprites_.find(id);
    if (found == diarySprites_.end()) return std::nullopt;
    return found->second;
}

void DiaryHolder::start() {
    diarySprites_ = diaryMap;
    registered() = engine::Ref<DiaryHolder>(this);
    gameObject().dontDestroyOnLoad();
}

void DiaryHolder::onDestroy() {
    // A holder started later may own the slot by now, so a holder clears it only while it is the
    // registered one.
    if (registered().get() == this) registered() = engine::Ref<DiaryHolder>();
}

}  // namespace bw
