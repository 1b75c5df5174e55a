/*
 * Turns diary pages and keeps two positions on the device: the page last opened and the furthest
 * page seen. init() picks the opening page from both, the arrows step the first, and every step
 * ends in showCurrentPage(), which clamps the index, fills the widgets and raises the second.
 * init() adds click listeners each time it runs, so it is meant for one call per tab.
 */
#include "screens/story/diary/diary_tab.h"

#include <algorithm>

#include "core/storage/key_value.h"
#include "core/translation/translation.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/story/diary/diary_holder.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

// Does nothing for a missing button or one without a toolkit button beside it.
void setInteractable(GGButton* button, bool enabled) {
    if (!button) return;
    auto* toolkit = button->gameObject().getComponent<ui::Button>();
    if (!toolkit) return;
    toolkit->setStateColor(ui::ButtonState::Disabled, render::Color::fromBytes(170, 170, 170));
    toolkit->setIsEnabled(enabled);
}

}  // namespace

void DiaryTab::init(std::vector<SerDiaryPage> pages) {
    if (GGButton* previous = prevButton.get()) {
        previous->signalOnClick().addListener([self = engine::Ref<DiaryTab>(this)] {
            if (self) self->showPrevious();
        });
    }
    if (GGButton* next = nextButton.get()) {
        next->signalOnClick().addListener([self = engine::Ref<DiaryTab>(this)] {
            if (self) self->showNext();
        });
    }
    pages_ = std::move(pages);
    setLastOpenedDiaryPage(KeyValue::readInt(STORAGE_LAST_OPENED_DIARY_PAGE, -1));
    setMaxSeenDiaryPage(KeyValue::readInt(STORAGE_MAX_SEEN_DIARY_PAGE, -1));
    // A stored position may exceed the diary at hand: with 5 pages a stored 9 becomes 4, and with
    // no pages the maximum becomes -1.
    setMaxSeenDiaryPage(std::min(maxSeenDiaryPage_, pageCount() - 1));
    // std::clamp needs its upper bound not below the lower one; the inner max keeps it at 0 for an
    // empty diary.
    setLastOpenedDiaryPage(std::clamp(lastOpenedDiaryPage_, 0, std::max(0, pageCount() - 1)));
    // With 5 pages and a maximum of 2, index 3 opens whatever was open last. A maximum of 4, or of
    // -1, leaves the clamped last page.
    if (maxSeenDiaryPage_ >= 0 && maxSeenDiaryPage_ < pageCount() - 1) setLastOpenedDiaryPage(maxSeenDiaryPage_ + 1);
    if (!pages_.empty()) showCurrentPage();
}

void DiaryTab::showPrevious() {
    // The step may leave the range; showCurrentPage() clamps it back and stores the corrected
    // index.
    setLastOpenedDiaryPage(lastOpenedDiaryPage_ - 1);
    showCurrentPage();
}

void DiaryTab::showNext() {
    setLastOpenedDiaryPage(lastOpenedDiaryPage_ + 1);
    showCurrentPage();
}

void DiaryTab::setLastOpenedDiaryPage(std::int32_t page) {
    if (page == lastOpenedDiaryPage_) return;
    lastOpenedDiaryPage_ = page;
    KeyValue::writeInt(STORAGE_LAST_OPENED_DIARY_PAGE, page);
}

void DiaryTab::setMaxSeenDiaryPage(std::int32_t page) {
    if (page == maxSeenDiaryPage_) return;
    maxSeenDiaryPage_ = page;
    KeyValue::writeInt(STORAGE_MAX_SEEN_DIARY_PAGE, page);
}

void DiaryTab::showCurrentPage() {
    if (pages_.empty()) return;
    setLastOpenedDiaryPage(std::clamp(lastOpenedDiaryPage_, 0, pageCount() - 1));
    const SerDiaryPage& page = pages_[static_cast<std::size_t>(lastOpenedDiaryPage_)];
    if (ui::Label* text = diaryText.get()) text->setText(Translation::_(page.text));
    const DiaryHolder* holder = DiaryHolder::instance();
    const std::optional<std::string> picture = holder ? holder->getDairyPage(page.id) : std::nullopt;
    // A page without a picture does not count as seen, because the maximum is raised after this
    // return.
    if (!picture) {
        engine::Log::error("[DiaryTab] DiaryHolder doesn't contain page with id: " + page.id);
        return;
    }
    if (ui::Sprite* image = diaryImage.get()) image->setSprite(*picture);
    setInteractable(prevButton.get(), lastOpenedDiaryPage_ > 0);
    setInteractable(nextButton.get(), lastOpenedDiaryPage_ < pageCount() - 1);
    if (ui::Label* number = diaryPageText.get())
        number->setText(Translation::_("Page") + " " + std::to_string(lastOpenedDiaryPage_ + 1));
    setMaxSeenDiaryPage(std::max(maxSeenDiaryPage_, lastOpenedDiaryPage_));
}

}  // namespace bw
