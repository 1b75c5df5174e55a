#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/time/backend_time_manager.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/content/tasks/i_task_controller.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "shell/popups/pop_up_background.h"
#include "shell/scenes/i_task_pop_up_scene.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"
#include "support/engine_fixture.h"
#include "town/task_popup/story_fixture.h"
#include "town/task_popup/task_pop_up.h"
#include "town/task_popup/task_pop_up_analytics.h"
#include "town/task_popup/task_pop_up_one_row.h"

namespace bw::test {
namespace {

// A world's controller with a fixed list of map tasks, of which the listed ids can be finished.
class ListController : public ITaskController {
public:
    const std::string& controllerId() const override { return id_; }
    IMergeTableController* tableController() const override { return nullptr; }
    TaskPrizesDestination taskPrizesDestination() const override { return TaskPrizesDestination::PendingItems; }
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() override { return levelTasks_; }
    const BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() const override { return levelTasks_; }
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() override { return mapTasks; }
    const BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() const override { return mapTasks; }
    BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() override { return required_; }
    const BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() const override { return required_; }
    // Decided by id from a set the test fills, without regard to the items a task asks for.
    bool canFinishTask(const ITask& task) const override { return finishable.count(task.taskId()) > 0; }
    const std::vector<IExtraTaskControllerPtr>& extraTaskControllers() const override { return extras_; }
    const std::optional<InGameEventInfo>& analyticsEventInfo() const override { return eventInfo_; }
    ExperienceLockController* cloudLocks() const override { return nullptr; }
    bool isAllTasksDone() const override { return allDone; }
    // Leaves mapTasks untouched, so a finished task stays listed and the test sees just what the
    // pop-up does by itself.
    void finishTask(const ITaskPtr&) override {}
    const ShownTasksState& getShownTasksState() const override { return shown; }
    // Writes the same field that getShownTasksState() reads. This is what makes a task known to
    // the next pop-up.
    void saveShownTasksState(const ShownTasksState& state) override { shown = state; }
    BehaviorSubject<std::int32_t>& readyToFinishMapTasks() override { return ready_; }

    // Publishes a new vector as the subject's value and does not edit the current one in place.
    void list(std::vector<IMapTaskPtr> tasks) { mapTasks.setValue(std::make_shared<std::vector<IMapTaskPtr>>(tasks)); }

    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>> mapTasks;
    std::set<std::string> finishable;
    ShownTasksState shown;
    bool allDone = false;

private:
    std::string id_ = "main";
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>> levelTasks_{{}};
    BehaviorSubjectRepeat<std::set<std::string>> required_{{}};
    std::vector<IExtraTaskControllerPtr> extras_;
    std::optional<InGameEventInfo> eventInfo_;
    BehaviorSubject<std::int32_t> ready_{0};
};

// A catalogue without items: item prizes are left out of the rows.
class NoItems : public IMergeItemsCatalogue {
public:
    MergeItemGroupPtr getGroup(std::string_view) const override { return nullptr; }
    MergeItemPtr getItem(std::string_view, std::int32_t) const override { return nullptr; }
    MergeItemPtr getItemBySerializationId(std::string_view) const override { return nullptr; }
    std::vector<MergeItemPtr> getAllItems() const override { return {}; }
};

// Keeps a reference to the controller, which must outlive it, and counts the close notices so a
// test can tell whether one was sent.
class HostScene : public ITaskPopUpScene {
public:
    explicit HostScene(ITaskController& controller) : controller_(controller) {}
    TaskIcon* taskIconButton() override { return nullptr; }
    engine::Transform* taskPrizeDestination() override { return nullptr; }
    void onTaskPopUpOpened() override {}
    void onTaskPopUpClosed() override { ++closed; }
    ITaskController* getTasksController() override { return &controller_; }
    void openTasksPopUp(std::shared_ptr<const IMapTask>) override {}
    int closed = 0;

private:
    ITaskController& controller_;
};

class UnlockCounter : public ITaskPopUpAnalytics {
public:
    void logOpen(std::size_t, bool) override {}
    void logClose(std::size_t, bool) override {}
    // Ids are kept in order of arrival and repeats are not filtered, so a task reported twice
    // would show up as two entries.
    void logTaskUnlock(const ITask& task, const std::optional<InGameEventInfo>&) override {
        unlocked.push_back(task.taskId());
    }
    std::vector<std::string> unlocked;
};

class TaskPopUpTest : public EngineFixture {
protected:
    // The backend clock gets a fixed time before any pop-up exists. The analytics and the
    // catalogue are installed as pointers to members of this fixture. The story's tasks are copied
    // in the order of their container, and that order is what the indexes in tasks and idOf()
    // refer to.
    TaskPopUpTest() {
        BackendTimeManager::start();
        BackendTimeManager::Instance()->setBackendTime(1'700'000'000'000);
        TaskPopUp::registerScene(engine().scenes(), engine().templates());
        TaskPopUpAnalytics::install(&unlocks);
        MergeItemsCatalogue::install(&catalogue);
        const SerAllTasks story = readStory(storyFixtureText("tasks"));
        for (const auto& entry : story.tasks) tasks.push_back(entry.second);
    }
    // The body runs before the members are destroyed, so the installed pointers are cleared while
    // the objects behind them still exist.
    ~TaskPopUpTest() override {
        TaskPopUpAnalytics::install(nullptr);
        MergeItemsCatalogue::install(nullptr);
        BackendTimeManager::dropInstance();
    }

    // The start time is taken before the first step, so the recorded times can be measured from
    // it. The listener is added after init(), which means that only a signal raised later is
    // recorded.
    TaskPopUp& open(TaskPopUp::Params params = {}) {
        engine::GameObject* root = engine::GameObject::create("TaskPopUp");
        TaskPopUp& popUp = TaskPopUp::buildLayout(*root);
        popUp.init(std::move(params), host);
        popUp.signalOnAllTasksVisible().addListener([this] { allVisibleAt.push_back(seconds()); });
        opened = seconds();
        step();
        return popUp;
    }
    // The cast is needed because engine() is not const here. Only the time is read.
    double seconds() const { return const_cast<TaskPopUpTest*>(this)->engine().time().time(); }
    std::string idOf(std::size_t index) const { return tasks.at(index)->taskId(); }

    NoItems catalogue;
    std::vector<SerTaskPtr> tasks;
    // Must stay above host, which is constructed from it and has to be destroyed first.
    ListController controller;
    HostScene host{controller};
    UnlockCounter unlocks;
    std::vector<double> allVisibleAt;
    double opened = 0.0;
};

TEST_F(TaskPopUpTest, NewRowsArriveOneAfterAnotherAfterTheShownOne) {
    ASSERT_GE(tasks.size(), 3u);
    controller.list({tasks[0], tasks[1], tasks[2]});
    // The middle task is already known, so the first and the third are the new ones and arrive in
    // that order.
    controller.shown.visibleTasks = {idOf(1)};
    TaskPopUp& popUp = open();
    EXPECT_NE(popUp.rowFor(idOf(1)), nullptr);
    EXPECT_EQ(popUp.rowFor(idOf(0)), nullptr);
    // The new rows are due at 0.3 and at 0.3 + 0.8 = 1.1 seconds. The step taken in open() puts
    // the clock slightly past these times when they are checked.
    stepSeconds(0.3);
    EXPECT_NE(popUp.rowFor(idOf(0)), nullptr);
    EXPECT_EQ(popUp.rowFor(idOf(2)), nullptr);
    stepSeconds(0.8);
    EXPECT_NE(popUp.rowFor(idOf(2)), nullptr);
    // Having the last row in place is not the end: the signal waits another 0.8 seconds, until
    // 1.9. The next wait brings the clock to about 1.95.
    EXPECT_TRUE(allVisibleAt.empty());
    stepSeconds(0.85);
    ASSERT_EQ(allVisibleAt.size(), 1u);
    EXPECT_NEAR(allVisibleAt[0] - opened, 1.9, 0.05);
    // The saved ids follow the list's order, not the order in which the rows appeared.
    EXPECT_EQ(controller.shown.visibleTasks, (std::vector<std::string>{idOf(0), idOf(1), idOf(2)}));
}

TEST_F(TaskPopUpTest, WithNoNewTaskEveryRowIsThereAtOnce) {
    controller.list({tasks[0]});
    controller.shown.visibleTasks = {idOf(0)};
    TaskPopUp& popUp = open();
    EXPECT_NE(popUp.rowFor(idOf(0)), nullptr);
    // One more step shows that the signal has come once and is not raised again.
    step();
    EXPECT_EQ(allVisibleAt.size(), 1u);
}

TEST_F(TaskPopUpTest, ATaskIsUnlockedOnlyTheFirstTimeItIsListed) {
    controller.list({tasks[0]});
    open();
    // The first pop-up has stored the task as shown, so this one finds nothing new and reports no
    // unlock.
    open();
    EXPECT_EQ(unlocks.unlocked, std::vector<std::string>{idOf(0)});
}

TEST_F(TaskPopUpTest, APinnedTaskThatIsNotListedStillNamesThePopUp) {
    controller.list({tasks[0]});
    controller.shown.visibleTasks = {idOf(0)};
    TaskPopUp::Params params;
    // The pin is a task the controller does not list, so it has no row. The title still comes from
    // it, and the listed row keeps its white background because it is not the pinned one.
    params.currentPin = tasks[1];
    TaskPopUp& popUp = open(params);
    ASSERT_NE(popUp.popUpBackground->popUpTitle, nullptr);
    EXPECT_EQ(popUp.popUpBackground->popUpTitle->text(), tasks[1]->title());
    auto* row = dynamic_cast<TaskPopUpOneRow*>(popUp.rowFor(idOf(0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->background->color(), render::Color::white());
}

TEST_F(TaskPopUpTest, TheLayoutTellsDoneFromLocked) {
    controller.list({});
    controller.allDone = true;
    // The list is empty in the first two cases and only allDone differs. Each state is read from a
    // newly opened pop-up, so the controller has to be changed before the call.
    EXPECT_EQ(open().state(), TaskPopUpState::NoTasks);
    controller.allDone = false;
    EXPECT_EQ(open().state(), TaskPopUpState::BlockedByXP);
    controller.list({tasks[0]});
    EXPECT_EQ(open().state(), TaskPopUpState::HasTasks);
}

TEST_F(TaskPopUpTest, TheDoButtonLooksGreenOnlyWhenTheTaskCanBeFinished) {
    controller.list({tasks[0], tasks[1]});
    controller.shown.visibleTasks = {idOf(0), idOf(1)};
    controller.finishable = {idOf(1)};
    TaskPopUp& popUp = open();
    // A missing row gives black, which avoids dereferencing null inside the lambda.
    auto outline = [&popUp](const std::string& id) {
        auto* row = dynamic_cast<TaskPopUpOneRow*>(popUp.rowFor(id));
        return row ? row->doItButton->label->effectColor() : render::Color::black();
    };
    EXPECT_EQ(outline(idOf(0)), TaskPopUpOneRow::kCannotFinishOutline);
    EXPECT_EQ(outline(idOf(1)), TaskPopUpOneRow::kCanFinishOutline);
}

TEST_F(TaskPopUpTest, ASecondFinishWhileTheFirstRemovesIsIgnored) {
    controller.list({tasks[0]});
    controller.shown.visibleTasks = {idOf(0)};
    // Held through a Ref because the pop-up may be destroyed during the three seconds below. A
    // plain reference could not be tested for that.
    const engine::Ref<TaskPopUp> popUp(&open());
    popUp->finishTask(tasks[0]);
    EXPECT_TRUE(popUp->isOutAnimationActive());
    EXPECT_FALSE(popUp->canAcceptClicks());
    auto* row = dynamic_cast<TaskPopUpOneRow*>(popUp->rowFor(idOf(0)));
    ASSERT_NE(row, nullptr);
    // Comes while the row is still on its way out. The row must stay in its "Done" state and not
    // start over.
    popUp->finishTask(tasks[0]);
    EXPECT_EQ(row->buttonsLayout->activeState(), std::optional<std::string>("Done"));
    stepSeconds(3.0);
    // Hiding after a finished task is not the player's close.
    EXPECT_TRUE(!popUp || popUp->hideStarted());
    EXPECT_EQ(host.closed, 0);
}

}  // namespace
}  // namespace bw::test
