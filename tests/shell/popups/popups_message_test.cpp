/*
 * Opens message pop-ups over a town scene by design name, reads back their texts and buttons, and
 * checks which callbacks run and how often. Opening is asynchronous, so a test steps the engine
 * until the opened callback has run before it touches the pop-up. Callbacks made by note() write
 * into one shared list, so a single comparison shows both what ran and what stayed silent. Where a
 * pop-up closes, an engine::Ref that turns false on destruction marks the end of the wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "shell/popups/message_pop_up.h"
#include "shell/popups/message_pop_up_designs.h"
#include "shell/popups/no_internet_pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/popups_fixture.h"
#include "shell/widgets/candy_button.h"

namespace bw::test {
namespace {

class MessagePopUpTest : public PopUpsTest {
protected:
    // Returns null when the design could not open, so callers assert on the result. The wait is on
    // a separate flag, because a refused open also runs the callback and leaves the pointer null.
    MessagePopUp* open(const std::string& design, MessagePopUp::Params params) {
        MessagePopUp* opened = nullptr;
        bool called = false;
        // The callback writes to locals by reference, so this method has to stay on the stack
        // until it has run.
        MessagePopUp::createPopUp(town, design, std::move(params), [&](MessagePopUp* popUp) {
            opened = popUp;
            called = true;
        });
        stepUntil([&] { return called; });
        step();
        return opened;
    }
    // Open calls that note their name.
    CallbackVoid note(const std::string& name) {
        // The name is copied into the lambda, since the argument is usually a temporary. The
        // lambda also holds the fixture, which must outlive the pop-up's use of it.
        return [this, name] { calls.push_back(name); };
    }
    static std::string titleOf(MessagePopUp& popUp) { return popUp.popUpBackground->popUpTitle->text(); }

    void SetUp() override { town = openSceneNow<TownScene>("Town"); }

    TownScene* town = nullptr;
    std::vector<std::string> calls;
};

TEST_F(MessagePopUpTest, InitWritesTheTextsIntoTheDesign) {
    MessagePopUp::Params params;
    params.title = "Update";
    params.message = "A new version is ready.";
    params.secondaryMessage = "It takes a minute.";
    params.buttonTitle = "Update now";
    MessagePopUp* popUp = open("UpdateGamePopUp", params);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(titleOf(*popUp), "Update");
    EXPECT_EQ(popUp->label->text(), "A new version is ready.");
    EXPECT_EQ(popUp->secondaryLabel->text(), "It takes a minute.");
    EXPECT_EQ(popUp->continueButton->buttonText(), "Update now");
    EXPECT_FALSE(popUp->yesButton);
}

TEST_F(MessagePopUpTest, AButtonRunsItsCallbackOnceAndCloses) {
    MessagePopUp::Params params;
    params.onYes = note("yes");
    params.onNo = note("no");
    params.onClose = note("close");
    engine::Ref<MessagePopUp> popUp = open("ResetProgressConfirmationPopUp", params);
    ASSERT_TRUE(popUp);
    popUp->yesButton->onClick();
    // Hiding has merely started here and the object still exists, so the three calls that follow
    // reach a live pop-up. None of them may add "yes", "no" or "close" to the list.
    EXPECT_TRUE(popUp->hideStarted());
    popUp->yesButton->onClick();
    popUp->noButton->onClick();
    popUp->onClose();
    stepUntil([&] { return !popUp; });
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
}

TEST_F(MessagePopUpTest, ClosingRunsOnCloseOnce) {
    MessagePopUp::Params params;
    params.onClose = note("close");
    params.onButtonClick = note("button");
    engine::Ref<MessagePopUp> popUp = open("InWorkPopUp", params);
    ASSERT_TRUE(popUp);
    // Goes past the first second after opening, because the open tests show a click refused at 0.9
    // s and accepted at 1.1 s.
    waitSinceOpen(*popUp, 1.1);
    popUp->popUpBackground->onCloseClick();
    popUp->popUpBackground->onCloseClick();
    stepUntil([&] { return !popUp; });
    // onButtonClick is set as well, so its absence from the list shows that closing does not count
    // as pressing the button.
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
}

TEST_F(MessagePopUpTest, NoInternetWithRetryRetriesFromItsButton) {
    MessagePopUp* popUp = nullptr;
    NoInternetPopUp::createWithRetry(town, note("retry"), note("close"), [&](MessagePopUp* opened) { popUp = opened; });
    stepUntil([&] { return popUp != nullptr; });
    step();
    EXPECT_EQ(titleOf(*popUp), "Error");
    EXPECT_EQ(popUp->continueButton->buttonText(), "Retry");
    EXPECT_FALSE(popUp->label->text().empty());
    popUp->continueButton->onClick();
    EXPECT_EQ(calls, std::vector<std::string>{"retry"});
}

struct CloseCase {
    const char* name;
    // Takes the scene, the close callback and the opened callback, the shape shared by the static
    // creators listed below.
    std::function<void(GameScene*, CallbackVoid, PopUp::Callback<MessagePopUp>)> create;
    const char* title;
    const char* button;
};

class MessageDesignCloseTest : public MessagePopUpTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(MessageDesignCloseTest, ItsButtonAndItsCloseBothClose) {
    for (bool viaButton : {true, false}) {
        // The list belongs to the fixture and outlives a pass; without clearing it the second pass
        // would find "close" twice.
        calls.clear();
        engine::Ref<MessagePopUp> popUp;
        GetParam().create(town, note("close"), [&](MessagePopUp* opened) { popUp = opened; });
        stepUntil([&] { return static_cast<bool>(popUp); });
        step();
        EXPECT_EQ(titleOf(*popUp), GetParam().title);
        EXPECT_EQ(popUp->continueButton->buttonText(), GetParam().button);
        if (viaButton) {
            popUp->continueButton->onClick();
        } else {
            popUp->onClose();
        }
        // Waits for destruction, so the first pop-up is gone before the second pass opens its own.
        stepUntil([&] { return !popUp; });
        EXPECT_EQ(calls, std::vector<std::string>{"close"});
    }
}

// gtest builds each test's name from the case name, which must therefore be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Designs, MessageDesignCloseTest,
                         ::testing::Values(CloseCase{"NoInternetWithCancel", NoInternetPopUp::createWithCancel, "Error",
                                                     "OK"},
                                           CloseCase{"InWork", InWorkPopUp::create, "In process", "OK"}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(MessagePopUpTest, ADesignThatCannotOpenCountsAsClosed) {
    MessagePopUp::Params params;
    params.onClose = note("close");
    bool called = false;
    MessagePopUp* received = nullptr;
    // A failed open answers twice: the opened callback gets null, and onClose runs too. A caller
    // that waits for onClose alone, such as a route step, therefore still goes on.
    MessagePopUp::createPopUp(town, "NoSuchDesign", params, [&](MessagePopUp* popUp) {
        called = true;
        received = popUp;
    });
    stepUntil([&] { return called; });
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
}

TEST_F(MessagePopUpTest, EveryDesignOpensWithItsButtons) {
    for (const MessagePopUpDesign& design : messagePopUpDesigns()) {
        // The parameters are empty, so each design must open without texts or callbacks.
        engine::Ref<MessagePopUp> popUp = open(design.name, {});
        ASSERT_TRUE(popUp) << design.name;
        // YesNo gives yes and no, ContinueNo gives continue and no, and another value gives
        // continue alone. For ContinueNo the three checks below expect false, true, true.
        const bool yesNo = design.buttons == MessagePopUpDesign::Buttons::YesNo;
        const bool continueNo = design.buttons == MessagePopUpDesign::Buttons::ContinueNo;
        EXPECT_EQ(static_cast<bool>(popUp->yesButton), yesNo) << design.name;
        EXPECT_EQ(static_cast<bool>(popUp->noButton), yesNo || continueNo) << design.name;
        EXPECT_EQ(static_cast<bool>(popUp->continueButton), !yesNo) << design.name;
        popUp->hide();
        stepUntil([&] { return !popUp; });
    }
}

}  // namespace
}  // namespace bw::test
