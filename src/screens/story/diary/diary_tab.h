#pragma once

#include <cstdint>
#include <vector>

#include "game/story/diary/ser_diary.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

class GGButton;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// Pages through the diary: a page's text and picture, previous and next, and the page number. It opens on the
// first page not seen yet, or, once every page was seen, where the player left it; both positions are kept on
// the device.
class DiaryTab : public engine::Component {
public:
    static constexpr const char* STORAGE_LAST_OPENED_DIARY_PAGE = "last_opened_diary_page";
    static constexpr const char* STORAGE_MAX_SEEN_DIARY_PAGE = "max_seen_diary_page";

    void init(std::vector<SerDiaryPage> pages);
    void showPrevious();
    void showNext();

    std::int32_t lastOpenedDiaryPage() const { return lastOpenedDiaryPage_; }
    std::int32_t maxSeenDiaryPage() const { return maxSeenDiaryPage_; }
    // Each writes its stored key when the value changes.
    void setLastOpenedDiaryPage(std::int32_t page);
    void setMaxSeenDiaryPage(std::int32_t page);

    engine::Ref<ui::Label> diaryText;
    engine::Ref<ui::Sprite> diaryImage;
    engine::Ref<GGButton> prevButton;
    engine::Ref<GGButton> nextButton;
    engine::Ref<ui::Label> diaryPageText;

private:
    // The page at the last opened index, clamped into the diary.
    void showCurrentPage();
    std::int32_t pageCount() const { return static_cast<std::int32_t>(pages_.size()); }

    std::vector<SerDiaryPage> pages_;
    std::int32_t lastOpenedDiaryPage_ = -1;
    std::int32_t maxSeenDiaryPage_ = -1;
};

}  // namespace bw
