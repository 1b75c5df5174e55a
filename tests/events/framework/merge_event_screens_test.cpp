/*
 * Drives the widgets of a merge event (prizes list, countdown button and promotion row) against an
 * events manager with one started test event. The tests build widgets from templates, let the
 * frame loop step, and read the public parts that result. The event works out its end from its
 * stored start plus a public length on each call, so a test moves the end by writing that length.
 * Time running out travels from a widget's timer to the button's listeners or to the manager's
 * time-up signal.
 */
#include <gtest/gtest.h>

#include "board_scene/scene/merge_scene_theme.h"
#include "events/framework/merge_event_task.h"
#include "events/framework/merge_events_fixture.h"
#include "events/framework/screens/merge_event_button.h"
#include "events/framework/screens/merge_event_prizes_list.h"
#include "events/framework/screens/merge_event_promo_row.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/widgets/state_layout.h"
#include "support/log_capture.h"
#include "town/task_popup/task_pop_up.h"

namespace bw {
namespace {

using test::kHour;

// An extension that adds an hour when the test extends.
class HourExtension : public IExtendableEvent {
public:
    explicit HourExtension(test::TestBoardEvent& event) : event_(event) {}
    ExtensionMode extensionMode() const override { return ExtensionMode::Crystals; }
    bool canExtend() const override { return true; }
    void setIsBuyoutShown(bool /*shown*/) override {}
    std::int32_t price() const override { return 99; }
    std::int64_t extendedEventDuration() const override { return kHour; }
    void extend() override {
        // The length grows before the signal goes out, so a listener that reads getEventEndTime()
        // while handling it already gets the later end.
        event_.lengthMs += kHour;
        extended_.emit();
    }
    Subject<>& onEventExtended() override { return extended_; }

private:
    test::TestBoardEvent& event_;
    Subject<> extended_;
};

class MergeEventScreensTest : public test::MergeEventsFixture {
protected:
    // Order matters here: the factory has to be added before startManager(), which copies the
    // factory list, and the event object exists only once the manager has asked the factory for
    // it.
    MergeEventScreensTest() {
        MergeEventPrizesList::registerTemplates(loop.engine.templates());
        MergeEventPromoRow::registerTemplates(loop.engine.templates());
        MergeEventButton::registerTemplate(loop.engine.templates(), "TestEventButton", "items/tool/1");
        // Registers a template that adds no component, to reach the case where a template is found
        // but holds no button.
        loop.engine.templates().registerTemplate("NoButton", [](engine::TemplateInstance&) {});
        factory("a");
        startManager();
        manager->startNewEvent("a");
        // Shares the very object the manager works with, so changes to its length, extension or
        // button template are seen by the code under test.
        event = factories[0]->made;
        parent = engine::GameObject::create("Parent");
    }

    test::LogCapture log;
    std::shared_ptr<test::TestBoardEvent> event;
    engine::GameObject* parent = nullptr;
};

TEST_F(MergeEventScreensTest, ThePrizesListTakesTheOneOrTwoPrizeLayoutAndTheThemesTextColour) {
    struct Case {
        std::vector<MergeItemQuantity> won;
        std::string layout;
    };
    MergeSceneTheme theme;
    theme.popUpTextColor = render::Color::fromBytes(20, 40, 120);
    // The layout depends on the number of entries and not on their quantities: three units of
    // tool:1 are one entry and give OnePrize, while two and three entries both give TwoPrizes.
    for (const Case& row : {Case{{{"tool:1", 3}}, "OnePrize"}, Case{{{"tool:1", 3}, {"paint:0", 1}}, "TwoPrizes"},
                            Case{{{"tool:1", 3}, {"paint:0", 1}, {"tool:2", 1}}, "TwoPrizes"}}) {
        SCOPED_TRACE(row.won.size());
        auto made = loop.engine.templates().instantiate(TaskPopUp::kEventPrizesTemplate, parent);
        ASSERT_TRUE(made);
        auto* list = made->root->getComponent<MergeEventPrizesList>();
        ASSERT_NE(list, nullptr);
        list->init(row.won, &theme);
        loop.step();
        EXPECT_EQ(list->prizesLayout->activeState(), row.layout);
        EXPECT_EQ(list->title->color(), theme.popUpTextColor);
    }
}

TEST_F(MergeEventScreensTest, AButtonNeedsItsTemplateWithTheButtonComponent) {
    // buttonTemplate is still empty at this point, which is the first way to fail; the second is a
    // template that instantiates without the component. Both return null and log at exception
    // level, with different texts.
    EXPECT_EQ(MergeEventButton::create(*parent, *event), nullptr);
    EXPECT_TRUE(log.contains("MergeEventButton missing", engine::LogLevel::Exception));
    event->buttonTemplate = "NoButton";
    EXPECT_EQ(MergeEventButton::create(*parent, *event), nullptr);
    EXPECT_TRUE(log.contains("has no MergeEventButton", engine::LogLevel::Exception));
}

TEST_F(MergeEventScreensTest, TheButtonCountsDownToTheEndFollowsAnExtensionAndHidesWhenTheEventStops) {
    HourExtension extension(*event);
    // The event hands this pointer out through extendableExtension(), so it is set before the
    // button is created and initialised from the event.
    event->extension = &extension;
    event->buttonTemplate = "TestEventButton";
    MergeEventButton* button = MergeEventButton::create(*parent, *event);
    ASSERT_NE(button, nullptr);
    button->init(*event);
    loop.step();
    EXPECT_EQ(button->timer->endTime(), event->getEventEndTime());
    const BackendTime before = event->getEventEndTime();
    extension.extend();
    // With the default length the end moves from start plus one hour to start plus two. No frame
    // step comes between the extension and this check, so the timer has to follow from the signal
    // itself.
    EXPECT_EQ(button->timer->endTime().asBackendTime(), before.asBackendTime() + kHour);

    manager->stopEvent("a");
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(MergeEventScreensTest, AButtonOfAnEventAlreadyOverRaisesItsTimeUpToItsListeners) {
    event->buttonTemplate = "TestEventButton";
    // A negative length puts the end one hour before the start, so the event is over as soon as it
    // is looked at.
    event->lengthMs = -kHour;
    MergeEventButton* button = MergeEventButton::create(*parent, *event);
    ASSERT_NE(button, nullptr);
    int timeUps = 0;
    // Listening starts before init(), so a time-up raised during init() would be counted too.
    button->signalOnTimeUp.addListener([&timeUps] { ++timeUps; });
    button->init(*event);
    // Two frames pass although one time-up is expected, which shows that it is not repeated on
    // each frame.
    loop.step(2);
    EXPECT_EQ(timeUps, 1);
}

TEST_F(MergeEventScreensTest, ThePromotionRowsShowEachActiveEventAndItsEndRaisesTheTimeUp) {
    engine::GameObject* root = engine::GameObject::create("TaskPopUp");
    TaskPopUp& popUp = TaskPopUp::buildLayout(*root);
    // Started (without a controller it lists nothing) before its rows are added, as when it opens.
    loop.step();
    ActiveMergeEventsTaskController promotions;
    EXPECT_FALSE(promotions.canFinishTask(
        *std::make_shared<MergeEventTask>(MergeEventTaskInfo(), "a", MergeEventType::TravelWorld)));
    EXPECT_TRUE(promotions.activeBoardTasks().value().empty());

    event->lengthMs = 2 * kHour;
    // The length is changed before the pop-up opens, so the row's timer is expected to show the
    // two hour end and not the default one.
    promotions.onPopUpOpened(popUp);
    loop.step();
    ASSERT_EQ(popUp.listTable->childCount(), 1u) << "one row for the one active event";
    auto* row = popUp.listTable->child(0)->getComponent<MergeEventPromoRow>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->eventName->text(), "Test a");
    EXPECT_EQ(row->eventTimer->endTime(), event->getEventEndTime());

    MergeSceneTheme theme;
    theme.taskOneRowBackground = "board/row";
    theme.popUpTextColor = render::Color::fromBytes(10, 20, 30);
    row->setTheme(theme);
    EXPECT_EQ(row->eventName->color(), theme.popUpTextColor);

    std::vector<std::string> timeUps;
    manager->signalOnEventTimeUp().subscribe(
        &queue.localApi.ManagersContext(),
        [&](const IMergeGameEventPtr& up) { timeUps.push_back(std::dynamic_pointer_cast<IMergeEvent>(up)->eventId()); },
        true);
    // Writing the length emits no signal, so the row's timer is restarted by hand with the end
    // that now lies in the past; the next frame then has to report event a.
    event->lengthMs = -kHour;
    row->eventTimer->startTimer(event->getEventEndTime());
    loop.step();
    EXPECT_EQ(timeUps, std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace bw
