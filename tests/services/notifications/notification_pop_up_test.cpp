/*
 * Opens the permission question through its route over the board and checks what the player sees
 * and how the route goes on afterwards. The route's continuation only adds to a counter, so a test
 * can tell one continuation from none or two.
 */
#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "services/notifications/push_permission_route.h"
#include "shell/popups/message_pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/widgets/candy_button.h"
#include "support/economy/pop_ups_fixture.h"

namespace bw {
namespace {

class NotificationPopUpTest : public test::PopUpsEconomyFixture {
protected:
    // Returns null if the pop-up did not show, so callers assert on it first. Otherwise it waits
    // until the buttons can be pressed.
    MessagePopUp* ask() {
        PushPermissionRoute::askInteractive(board, [this] { ++ended; });
        MessagePopUp* popUp = waitShown<MessagePopUp>();
        if (popUp) waitClickable(*popUp);
        return popUp;
    }

    int ended = 0;
};

TEST_F(NotificationPopUpTest, ThePermissionRouteAsksWithItsOwnTitleAndMessage) {
    MessagePopUp* popUp = ask();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->gameObject().name(), NotificationPopUp::kScene);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Notifications");
    EXPECT_EQ(popUp->label->text(), "Shall we remind you when your energy is full and your gifts are ready?");
    // The picture is taken only after the pop-up is fully visible, or it could catch it half faded
    // in.
    waitFullyVisible(*popUp);
    EXPECT_TRUE(screenshot("notification_pop_up.png"));
}

TEST_F(NotificationPopUpTest, EachAnswerContinuesTheRouteOnce) {
    enum class Answer { Yes, No, Close };
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Close}) {
        SCOPED_TRACE(static_cast<int>(answer));
        ended = 0;
        MessagePopUp* popUp = ask();
        ASSERT_NE(popUp, nullptr);
        switch (answer) {
            case Answer::Yes:
                popUp->yesButton->onClick();
                break;
            case Answer::No:
                popUp->noButton->onClick();
                break;
            case Answer::Close:
                popUp->onClose();
                break;
        }
        // A further close after the answer must not continue the route again: the counter has to
        // stay at 1.
        popUp->onClose();
        waitGone<MessagePopUp>();
        EXPECT_EQ(ended, 1);
    }
}

}  // namespace
}  // namespace bw
