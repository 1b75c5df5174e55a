/*
 * Checks the game test menu and the controls it is built from without drawing anything. Widgets
 * are registered as factories with a priority for each mark; the core makes and sorts them, and
 * the menu starts, stops, lists and draws them. A recording GUI stands in for the real one: it
 * plays back the choices, presses and typed text a test has set and writes each control as a line
 * of text. The later tests take the text field, the dropdown, its tree of options and its
 * remembered choice on their own.
 */
#include "platform/debug_gui/game_test_menu.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/debug_gui/dropdown_tree.h"
#include "support/debug_gui/recording_gui.h"
#include "support/log_capture.h"

namespace bw::debug_gui {
namespace {

// A widget that records its calls and draws one label.
class ProbeWidget final : public GameTestWidget {
public:
    ProbeWidget(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}

    std::string getName() const override { return name_; }
    bool isActive() const override { return active; }
    void drawWidget() override {
        // Thrown before the label, so a failing widget leaves no line of its own.
        if (throws) throw std::runtime_error("broken");
        Label(name_ + " drawn");
    }
    void onGameStart() override { calls_.push_back(name_ + " start"); }
    void onGameStop() override { calls_.push_back(name_ + " stop"); }
    void onInit() override { calls_.push_back(name_ + " init"); }

    // Public, so that a test can switch them through the pointers in made after the menu has taken
    // the widget.
    bool active = true;
    bool throws = false;

private:
    std::string name_;
    // Refers to the fixture's list, which all widgets share; that is how the order of calls
    // between widgets can be compared.
    std::vector<std::string>& calls_;
};

class GameTestMenuTest : public ::testing::Test {
protected:
    // The registry is static and its factories capture the fixture, so entries must not live on
    // into another test.
    void SetUp() override { GameTestRegistry::clear(); }
    void TearDown() override { GameTestRegistry::clear(); }

    // A missing priority keeps the widget out of that mark's list. The factory copies the name
    // because it runs later, when the argument is gone.
    void add(const std::string& name, std::optional<int> device, std::optional<int> editor = std::nullopt) {
        GameTestRegistry::add({device, editor, [this, name] {
                                   auto widget = std::make_unique<ProbeWidget>(name, calls);
                                   // The raw pointer is noted before ownership moves to the
                                   // caller, and is good only while that owner lives.
                                   made[name] = widget.get();
                                   return widget;
                               }});
    }

    GameTestMenu makeMenu() {
        // The first two options stay at their defaults. The callbacks note each opening and
        // closing of the window and count the recoveries.
        return GameTestMenu(gui, store,
                            {{}, {}, [this](bool opened) { openings.push_back(opened); }, [this] { ++recoveries; }});
    }

    std::vector<std::string> calls;
    // Filled only when the factories run. Looking up a name before that would insert a null
    // pointer.
    std::map<std::string, ProbeWidget*> made;
    test::RecordingGui gui;
    test::RecordingAppManager store;
    std::vector<bool> openings;
    int recoveries = 0;
};

TEST_F(GameTestMenuTest, EachListIsOrderedByItsOwnMarkAndMadeOnce) {
    add("Late", 50, 1);
    add("Editor only", std::nullopt, 5);
    add("Early", -3, 40);
    add("Tie", 50, 2);
    // Lower numbers come first. For the device they are -3, 50 and 50, giving Early, Late, Tie;
    // for the editor 1, 2, 5 and 40, giving Late, Tie, Editor only, Early.
    GameTestCore core;
    std::vector<std::string> device;
    for (GameTestWidget* widget : core.getWidgetsList(WidgetMark::Device)) device.push_back(widget->getName());
    EXPECT_EQ(device, (std::vector<std::string>{"Early", "Late", "Tie"})) << "equal priorities keep registration order";
    std::vector<std::string> editor;
    for (GameTestWidget* widget : core.getWidgetsList(WidgetMark::Editor)) editor.push_back(widget->getName());
    EXPECT_EQ(editor, (std::vector<std::string>{"Late", "Tie", "Editor only", "Early"}));
    // Compares pointers, so it holds only if both lookups give the same widget object.
    EXPECT_EQ(core.getWidgetsList(WidgetMark::Device).front(), core.getWidgetsList(WidgetMark::Device).front());
    EXPECT_EQ(made.size(), 4u) << "the second lookup reuses the instances";
}

TEST_F(GameTestMenuTest, TheFirstFrameStartsEveryWidgetOnceAndEnablingInitsThemAgain) {
    add("A", 1);
    add("B", 2);
    GameTestMenu menu = makeMenu();
    menu.enable();
    menu.update(true);
    menu.update(true);
    // The second update with true adds nothing: start is sent when the game begins to run, not in
    // each frame. Every init comes before the first start.
    EXPECT_EQ(calls, (std::vector<std::string>{"A init", "B init", "A start", "B start"}));
    calls.clear();
    menu.enable();
    // The last update said the game was running, so this change to false sends the stops.
    menu.update(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"A init", "B init", "A stop", "B stop"}));
}

TEST_F(GameTestMenuTest, ThePickerListsActiveWidgetsAndDrawsTheChosenOne) {
    add("A", 1);
    add("B", 2);
    add("C", 3);
    GameTestMenu menu = makeMenu();
    menu.enable();
    made["B"]->active = false;
    menu.drawWindowHeader();
    menu.drawActiveWidgets();
    // B is inactive and left out, and -1 stands for no choice yet. With nothing chosen,
    // drawActiveWidgets adds no line.
    EXPECT_EQ(gui.lines, (std::vector<std::string>{"button x", "button Hide me", "dropdown Active Widget [A|C] -1"}));
    gui.nextPass();
    gui.choose["Active Widget"] = "C";
    // The header takes the choice and drawActiveWidgets then draws that widget, so in this order a
    // choice shows in the same pass.
    menu.drawWindowHeader();
    menu.drawActiveWidgets();
    EXPECT_EQ(menu.activeWidget(), "C");
    EXPECT_EQ(gui.lines.back(), "label C drawn");
    EXPECT_EQ(gui.lines[gui.lines.size() - 2], "large C");
    gui.nextPass();
    menu.drawWindowHeader();
    // The index counts the names on show: C is 1 in [A|C], although it was registered third.
    EXPECT_EQ(gui.lines.back(), "dropdown Active Widget [A|C] 1");
}

TEST_F(GameTestMenuTest, AThrowingWidgetIsLoggedAndTheHostRecovers) {
    add("A", 1);
    GameTestMenu menu = makeMenu();
    menu.enable();
    made["A"]->throws = true;
    gui.choose["Active Widget"] = "A";
    menu.drawWindowHeader();
    test::LogCapture log;
    // The exception must stop inside the menu; the host hears of it only through the recovery
    // callback.
    EXPECT_NO_THROW(menu.drawActiveWidgets());
    EXPECT_TRUE(log.contains("GameTest: A failed: broken"));
    EXPECT_EQ(recoveries, 1);
}

TEST_F(GameTestMenuTest, HideMeKeepsTheLauncherAwayUntilTheAppReturns) {
    GameTestMenu menu = makeMenu();
    test::LogCapture log;
    menu.pressLauncher();
    EXPECT_TRUE(log.contains("GameTest: Click"));
    EXPECT_TRUE(menu.isWindowOpened());
    // Makes the recording GUI report this button as pressed when the header draws it.
    gui.press = {"Hide me"};
    menu.drawWindowHeader();
    EXPECT_FALSE(menu.isWindowOpened());
    EXPECT_FALSE(menu.isLauncherShown());
    menu.onApplicationFocus();
    EXPECT_TRUE(menu.isLauncherShown());
    // The return of the app brings back the launcher only; the window stays closed, so no second
    // true is noted.
    EXPECT_EQ(openings, (std::vector<bool>{true, false}));
}

TEST(GuiCreatorTest, IntFieldKeepsTheOldValueForTextThatIsNoWholeNumber) {
    struct Case {
        std::string typed;
        int expected;
    };
    // The whole text has to be a number: 12x is not read as 12 but keeps the 7, as does an empty
    // text.
    for (const Case& c : {Case{"12", 12}, Case{"-4", -4}, Case{"12x", 7}, Case{"", 7}, Case{"x", 7}}) {
        test::RecordingGui gui;
        gui.type["Minutes"] = c.typed;
        EXPECT_EQ(gui.intField("Minutes", 7), c.expected) << c.typed;
        // The field is drawn with the old value, whatever is typed into it in that pass.
        EXPECT_EQ(gui.lines, std::vector<std::string>{"text Minutes=7"});
    }
}

TEST(GuiCreatorTest, DropdownFormattedShowsNoChoiceForAnUnknownValueAndIgnoresChoosingIt) {
    test::RecordingGui gui;
    std::vector<std::string> chosen;
    const auto remember = [&chosen](const std::string& value) { chosen.push_back(value); };
    gui.choose["Item"] = "===";
    gui.dropdownFormatted("Item", "gone", {"a-b", "c"}, remember, false);
    // The entry === is put before the options and stands for no choice. A value that is not among
    // them is shown as index 0, and picking that entry calls nothing.
    EXPECT_EQ(gui.lines, std::vector<std::string>{"dropdown Item [===|a-b|c] 0"});
    EXPECT_TRUE(chosen.empty());
    gui.nextPass();
    gui.choose["Item"] = "a/b";
    gui.dropdownFormatted("Item", "c", {"a-b", "c"}, remember, true);
    // c is option 1 and moves to 2 behind the added entry.
    EXPECT_EQ(gui.lines, std::vector<std::string>{"dropdown Item [===|a/b|c] 2"});
    EXPECT_EQ(chosen, std::vector<std::string>{"a-b"}) << "the option as it was before the replacement";
}

TEST(DropdownTreeTest, AnOptionThatIsAlsoAPrefixStaysALeaf) {
    DropdownTree tree({"a", "a/b", "c/d", "c/e"});
    ASSERT_EQ(tree.selections().size(), 1u);
    // The first selection is the root, and its children a and c form the first column.
    const DropdownNode& head = *tree.selections()[0];
    ASSERT_EQ(head.children.size(), 2u);
    // A node's value is the option's index in the list given to the tree.
    EXPECT_EQ(head.children[0]->value, 0);
    EXPECT_EQ(head.children[0]->children.size(), 1u);
    test::LogCapture log;
    EXPECT_EQ(tree.press(0, 0), 0) << "pressing a selects it; its children are never shown";
    EXPECT_TRUE(log.contains("End node is selected!"));
    // The arguments are column and row. c is no option itself, so pressing it gives no value and
    // opens its children as a second column.
    EXPECT_EQ(tree.press(0, 1), std::nullopt);
    ASSERT_EQ(tree.selections().size(), 2u);
    EXPECT_EQ(tree.selections()[1]->name, "c");
    // Row 1 under c is e, and c/e is option 3.
    EXPECT_EQ(tree.press(1, 1), 3);
}

TEST(DropdownTreeTest, OpeningAnInnerNodeReplacesTheColumnsAfterIt) {
    DropdownTree tree({"x/y/z", "w/v"});
    EXPECT_EQ(tree.press(0, 0), std::nullopt);
    EXPECT_EQ(tree.press(1, 0), std::nullopt);
    ASSERT_EQ(tree.selections().size(), 3u);
    // x and y had opened two columns after the first. Choosing w in column 0 drops both and adds
    // its own, which leaves two.
    EXPECT_EQ(tree.press(0, 1), std::nullopt);
    ASSERT_EQ(tree.selections().size(), 2u);
    EXPECT_EQ(tree.selections()[1]->name, "w");
    EXPECT_EQ(tree.press(5, 0), std::nullopt) << "a column that is not open";
}

TEST(DropdownStateTest, TheChoiceStaysWhateverTheCallerPassesLater) {
    DropDownState state;
    EXPECT_EQ(state.answer(2), 2);
    // The first answer takes over the caller's index and keeps it.
    EXPECT_EQ(state.selectedIndex, 2);
    state.isWindowOpened = true;
    EXPECT_EQ(state.answer(1), 1) << "while open, the given index";
    state.choose(0);
    EXPECT_FALSE(state.isWindowOpened);
    // The choice also closed the window, so the kept 0 wins over the 3 passed in.
    EXPECT_EQ(state.answer(3), 0);
}

TEST(GuiCreatorTest, MakeMultiListTurnsEveryDashIntoASlash) {
    // Order and empty entries are kept, so indexes into the new list fit the old one.
    EXPECT_EQ(makeMultiList({"a-b-c", "d", ""}), (std::vector<std::string>{"a/b/c", "d", ""}));
}

}  // namespace
}  // namespace bw::debug_gui
