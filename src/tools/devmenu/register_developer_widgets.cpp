/*
 * Fills the developer menu's registry with entries made of two optional priorities, one for the
 * device and one for the editor, and a factory. A widget's object comes into being when its
 * factory is called, so registering constructs none of them. Nearly all entries go through one
 * template that reads the priorities from the widget's own constants. The sales widget is added by
 * hand because its constructor takes a callback.
 */
#include "tools/devmenu/register_developer_widgets.h"

#include <memory>
#include <optional>

#include "events/framework/screens/merge_events_game_test.h"
#include "events/magic_balls/screens/magic_balls_game_test.h"
#include "events/piggy/screens/piggy_event_game_test.h"
#include "events/tournament/screens/weekend_tournament_game_test.h"
#include "platform/debug_gui/game_test_core.h"
#include "screens/sales/sales_game_test.h"
#include "services/ads/app_lovin_game_test.h"
#include "services/ads/monetization_game_test.h"
#include "services/notifications/push_notifications_game_test.h"
#include "tools/devmenu/backend_game_test.h"
#include "tools/devmenu/board_tasks_game_test.h"
#include "tools/devmenu/craft_item_game_test.h"
#include "tools/devmenu/debug_build_test_widget.h"
#include "tools/devmenu/local_player_game_test.h"
#include "tools/devmenu/merge_snapshots_game_test.h"
#include "tools/devmenu/remote_ab_tests_game_test.h"
#include "tools/devmenu/story_pop_ups_game_test.h"
#include "tools/devmenu/tasks_game_test.h"
#include "tools/devmenu/time_game_test_widget.h"
#include "town/map/choose_level_scene.h"

namespace bw {

namespace {

// The factory captures nothing and calls make_unique without arguments, so a Widget needs a
// default constructor. A priority of std::nullopt leaves the widget out of that list.
template <class Widget>
void registerWidget(std::optional<int> devicePriority, std::optional<int> editorPriority) {
    debug_gui::GameTestRegistry::add({devicePriority, editorPriority, [] { return std::make_unique<Widget>(); }});
}

}  // namespace

// A new widget needs its include above and a line here; its priorities stay in its own class.
void registerDeveloperWidgets() {
    // The flag outlives the call, so a second call returns before it can add every widget to the
    // registry again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    registerWidget<TimeGameTestWidget>(TimeGameTestWidget::kDevicePriority, TimeGameTestWidget::kEditorPriority);
    registerWidget<RemoteAbTestsGameTest>(RemoteAbTestsGameTest::kDevicePriority,
                                          RemoteAbTestsGameTest::kEditorPriority);
    // Both priorities are passed even when they are equal: this widget gives 12 for the device and
    // 12 for the editor.
    registerWidget<TasksGameTest>(TasksGameTest::kDevicePriority, TasksGameTest::kEditorPriority);
    registerWidget<BackendGameTest>(BackendGameTest::kDevicePriority, BackendGameTest::kEditorPriority);
    registerWidget<LocalPlayerGameTest>(LocalPlayerGameTest::kDevicePriority, LocalPlayerGameTest::kEditorPriority);
    registerWidget<MergeSnapshotsGameTest>(MergeSnapshotsGameTest::kDevicePriority,
                                           MergeSnapshotsGameTest::kEditorPriority);
    registerWidget<DebugBuildTestWidget>(DebugBuildTestWidget::kDevicePriority, DebugBuildTestWidget::kEditorPriority);
    registerWidget<CraftItemGameTest>(CraftItemGameTest::kDevicePriority, CraftItemGameTest::kEditorPriority);
    registerWidget<BoardTasksGameTest>(BoardTasksGameTest::kDevicePriority, BoardTasksGameTest::kEditorPriority);
    registerWidget<PiggyEventGameTest>(PiggyEventGameTest::kDevicePriority, PiggyEventGameTest::kEditorPriority);
    registerWidget<MergeEventsGameTest>(MergeEventsGameTest::kDevicePriority, MergeEventsGameTest::kEditorPriority);
    registerWidget<StoryPopUpsGameTest>(StoryPopUpsGameTest::kDevicePriority, StoryPopUpsGameTest::kEditorPriority);
    registerWidget<MagicBallsGameTest>(MagicBallsGameTest::kDevicePriority, MagicBallsGameTest::kEditorPriority);
    registerWidget<MonetizationGameTest>(MonetizationGameTest::kDevicePriority, MonetizationGameTest::kEditorPriority);
    registerWidget<WeekendTournamentGameTest>(WeekendTournamentGameTest::kDevicePriority,
                                              WeekendTournamentGameTest::kEditorPriority);
    // The ad network's widget belongs to the device's list only.
    registerWidget<AppLovinGameTest>(AppLovinGameTest::kDevicePriority, std::nullopt);
    // Like the ad network's widget, this one has no editor priority and so no place in the
    // editor's list.
    registerWidget<PushNotificationsGameTest>(PushNotificationsGameTest::kDevicePriority, std::nullopt);
    // The sales widget belongs to the editor's list only.
    debug_gui::GameTestRegistry::add(
        {std::nullopt, SalesGameTest::kEditorPriority,
         [] { return std::make_unique<SalesGameTest>([] { ChooseLevelScene::openScene({}); }); }});
}

}  // namespace bw
