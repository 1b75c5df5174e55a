/*
 * Runs a DiaryTab against a DiaryHolder of three pictures and checks which page opens, how paging
 * moves and what gets stored. The holder must exist, and the two stored positions must be set,
 * before init reads them, so each test builds the tab with makeTab and calls init itself. The
 * positions live in KeyValue, which outlasts a single tab, and so the fixture deletes them on both
 * sides of each test. The last test needs no engine and covers only the diary's JSON form.
 */
#include <gtest/gtest.h>

#include "core/json/json_object.h"
#include "core/storage/key_value.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/story/diary/diary_holder.h"
#include "screens/story/diary/diary_tab.h"
#include "shell/widgets/gg_button.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// Stands for an absent key, both when storing and as the fallback when reading. It has to differ
// from every position the cases use, and those include -4 and -1.
constexpr std::int32_t kNothing = -100;

class DiaryTabTest : public test::EngineFixture {
protected:
    DiaryTabTest() {
        KeyValue::deleteKey(DiaryTab::STORAGE_LAST_OPENED_DIARY_PAGE);
        KeyValue::deleteKey(DiaryTab::STORAGE_MAX_SEEN_DIARY_PAGE);
        engine::GameObject* holderObject = engine::GameObject::create("DiaryHolder");
        holder = holderObject->addComponent<DiaryHolder>();
        // Maps page ids to sprite names. The id "missing" is left out, which the test of a page
        // without a picture relies on.
        holder->diaryMap = {{"a", "sale/dog"}, {"b", "sale/orchid"}, {"c", "sale/energy"}};
        step();
    }
    ~DiaryTabTest() override {
        KeyValue::deleteKey(DiaryTab::STORAGE_LAST_OPENED_DIARY_PAGE);
        KeyValue::deleteKey(DiaryTab::STORAGE_MAX_SEEN_DIARY_PAGE);
    }
    // The sprite and the button go on the same object as the GGButton, and enabled() later looks
    // up the ui::Button there.
    GGButton& addButton(engine::GameObject& root, const char* name) {
        engine::GameObject* object = engine::GameObject::create(name, &root);
        object->addComponent<ui::Sprite>();
        object->addComponent<ui::Button>();
        return *object->addComponent<GGButton>();
    }
    // Wires up the widgets but leaves init to the caller, so that stored positions can be written
    // first.
    DiaryTab& makeTab() {
        engine::GameObject* root = engine::GameObject::create("Diary");
        DiaryTab& tab = *root->addComponent<DiaryTab>();
        tab.diaryText = engine::GameObject::create("Text", root)->addComponent<ui::Label>();
        tab.diaryImage = engine::GameObject::create("Image", root)->addComponent<ui::Sprite>();
        tab.diaryPageText = engine::GameObject::create("Page", root)->addComponent<ui::Label>();
        tab.prevButton = &addButton(*root, "Prev");
        tab.nextButton = &addButton(*root, "Next");
        return tab;
    }
    static SerDiaryPage page(const char* id) {
        SerDiaryPage page;
        page.id = id;
        page.text = std::string("text ") + id;
        return page;
    }
    static std::vector<SerDiaryPage> threePages() { return {page("a"), page("b"), page("c")}; }
    static bool enabled(const engine::Ref<GGButton>& button) {
        return button->gameObject().getComponent<ui::Button>()->isEnabled();
    }
    // A value of kNothing leaves its key unwritten, which is how the new diary case differs from
    // one stored at page 0.
    static void store(std::int32_t last, std::int32_t maxSeen) {
        if (last != kNothing) KeyValue::writeInt(DiaryTab::STORAGE_LAST_OPENED_DIARY_PAGE, last);
        if (maxSeen != kNothing) KeyValue::writeInt(DiaryTab::STORAGE_MAX_SEEN_DIARY_PAGE, maxSeen);
    }

    DiaryHolder* holder = nullptr;
};

// An unseen page wins over the stored position: with last 0 and seen up to 1, page 2 opens and
// becomes the highest seen. With all three seen, the stored page 1 opens and the highest stays 2.
// Positions 7 and 9 come back as 2, the last index, and -4 and -1 come back as 0.
TEST_F(DiaryTabTest, ItOpensOnTheFirstUnseenPageOrWhereThePlayerLeftIt) {
    const struct {
        const char* what;
        std::int32_t storedLast;
        std::int32_t storedMaxSeen;
        std::int32_t opened;
        std::int32_t maxSeenAfter;
    } cases[] = {
        {"a new diary", kNothing, kNothing, 0, 0}, {"pages up to 1 seen", 0, 1, 2, 2},
        {"every page seen", 1, 2, 1, 2},           {"a stored position past the end", 7, 9, 2, 2},
        {"a negative position", -4, -1, 0, 0},
    };
    for (const auto& c : cases) {
        // The previous case's init wrote both keys, so they are cleared before this case stores
        // its own.
        KeyValue::deleteKey(DiaryTab::STORAGE_LAST_OPENED_DIARY_PAGE);
        KeyValue::deleteKey(DiaryTab::STORAGE_MAX_SEEN_DIARY_PAGE);
        store(c.storedLast, c.storedMaxSeen);
        DiaryTab& tab = makeTab();
        tab.init(threePages());
        EXPECT_EQ(tab.lastOpenedDiaryPage(), c.opened) << c.what;
        EXPECT_EQ(tab.maxSeenDiaryPage(), c.maxSeenAfter) << c.what;
        // Reading with kNothing as the fallback makes a key that was never written fail the check,
        // even where page 0 is expected.
        EXPECT_EQ(KeyValue::readInt(DiaryTab::STORAGE_LAST_OPENED_DIARY_PAGE, kNothing), c.opened) << c.what;
        EXPECT_EQ(KeyValue::readInt(DiaryTab::STORAGE_MAX_SEEN_DIARY_PAGE, kNothing), c.maxSeenAfter) << c.what;
        // Page indexes start at 0 and the shown number at 1: opened 2 gives "text c" and "Page 3".
        EXPECT_EQ(tab.diaryText->text(), "text " + std::string(1, static_cast<char>('a' + c.opened))) << c.what;
        EXPECT_EQ(tab.diaryPageText->text(), "Page " + std::to_string(c.opened + 1)) << c.what;
    }
}

// Moves by button clicks and by direct showNext calls, which are expected to act alike.
TEST_F(DiaryTabTest, TheButtonsStopAtTheFirstAndTheLastPage) {
    DiaryTab& tab = makeTab();
    tab.init(threePages());
    EXPECT_FALSE(enabled(tab.prevButton));
    EXPECT_TRUE(enabled(tab.nextButton));
    tab.nextButton->signalOnClick().invoke();
    EXPECT_TRUE(enabled(tab.prevButton));
    EXPECT_TRUE(enabled(tab.nextButton));
    tab.showNext();
    EXPECT_EQ(tab.lastOpenedDiaryPage(), 2);
    EXPECT_EQ(tab.diaryImage->spriteName(), "sale/energy");
    EXPECT_TRUE(enabled(tab.prevButton));
    EXPECT_FALSE(enabled(tab.nextButton));
    tab.showNext();
    EXPECT_EQ(tab.lastOpenedDiaryPage(), 2) << "clamped to the last page";
    tab.prevButton->signalOnClick().invoke();
    EXPECT_EQ(tab.lastOpenedDiaryPage(), 1);
    // Going back to page 1 does not lower the highest page seen.
    EXPECT_EQ(tab.maxSeenDiaryPage(), 2);
}

// The text changes before the missing picture stops the update, so picture, page number, buttons
// and highest seen page still belong to page "a".
TEST_F(DiaryTabTest, APageWithoutAPictureUpdatesOnlyTheTextAndIsLogged) {
    DiaryTab& tab = makeTab();
    tab.init({page("a"), page("missing"), page("c")});
    tab.showNext();
    EXPECT_EQ(tab.diaryText->text(), "text missing");
    EXPECT_EQ(tab.diaryImage->spriteName(), "sale/dog") << "the picture stays";
    EXPECT_EQ(tab.diaryPageText->text(), "Page 1");
    EXPECT_FALSE(enabled(tab.prevButton)) << "the buttons keep their state";
    EXPECT_EQ(tab.maxSeenDiaryPage(), 0);
    EXPECT_TRUE(logContains("DiaryHolder doesn't contain page with id: missing"));
}

TEST(SerDiaryTest, ALaterPageOfTheSameIdReplacesTheEarlierOne) {
    const auto diary = JSONObject::read<SerDiary>(JSONObject::createFromString(
        R"({"p":[{"i":"a","t":"one","m":"x"},{"i":"b","t":"two","m":"y"},{"i":"a","t":"three","m":"z"}]})"));
    ASSERT_EQ(diary.diary.size(), 2u);
    EXPECT_EQ(diary.diary.at("a").text, "three");
    EXPECT_EQ(diary.diary.at("a").image, "z");
    // The id "a" is written once, in first place, with the values of the third entry.
    EXPECT_EQ(diary.toJSON().ToString(), R"({"p":[{"i":"a","t":"three","m":"z"},{"i":"b","t":"two","m":"y"}]})");
}

}  // namespace
}  // namespace bw
