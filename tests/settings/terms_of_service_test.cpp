/*
 * Checks the consent gate: with a consent text stored the route runs its continuation at once, and
 * without one it shows a window that only Accept gets past. The text under TERMS_KEY is the state
 * shared with the route; tests write it to skip the window, or read it through stored() to see
 * when consent is given. `answered` counts the continuations, so running too early or twice shows
 * up. Accept stores the text only after the window has hidden, so a test has to step the engine
 * between the click and the check.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/storage/key_value.h"
#include "settings/terms_of_service_pop_up.h"
#include "settings/terms_of_service_route.h"
#include "settings_fixture.h"
#include "shell/popups/message_pop_up.h"
#include "shell/views/black_overlay.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {
namespace {

class TermsOfServiceTest : public test::SettingsFixture {
protected:
    // Starts the route; the window once it is open.
    TermsOfServicePopUp* ask() {
        // Needs an empty consent: with one stored the route opens no window, and the wait below
        // would end with null.
        EnsureTermsOfServiceRoute::startRoute([this] { ++answered; });
        return waitForPopUp<TermsOfServicePopUp>();
    }
    std::string stored() const { return KeyValue::readString(EnsureTermsOfServiceRoute::TERMS_KEY, ""); }

    int answered = 0;
};

struct StoredConsentCase {
    const char* stored;
    bool consent;
};

class StoredConsentTest : public TermsOfServiceTest, public ::testing::WithParamInterface<StoredConsentCase> {};

TEST_P(StoredConsentTest, OnlyANonEmptyStoredTextCountsAsConsent) {
    // The text is not parsed: "not a date" counts as much as a real date, and only the empty text
    // means no consent.
    KeyValue::writeString(EnsureTermsOfServiceRoute::TERMS_KEY, GetParam().stored);
    EXPECT_EQ(EnsureTermsOfServiceRoute::hasConsent(), GetParam().consent);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredConsentTest,
                         ::testing::Values(StoredConsentCase{"", false}, StoredConsentCase{"not a date", true},
                                           StoredConsentCase{"06/15/2024 14:03:09", true}));

TEST_F(TermsOfServiceTest, TheConsentIsTheLocalDateMonthFirstWithTwoDigitFieldsAndAFourDigitYear) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 2024 is stored as 124 and June as 5,
    // which has to print as 06.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 5;
    local.tm_mday = 15;
    local.tm_hour = 14;
    local.tm_min = 3;
    local.tm_sec = 9;
    // Lets mktime work out daylight saving itself. It reads the fields as local time and the text
    // is local too, so the expected hour does not depend on the machine's time zone.
    local.tm_isdst = -1;
    EXPECT_EQ(EnsureTermsOfServiceRoute::consentText(std::mktime(&local)), "06/15/2024 14:03:09");
}

TEST_F(TermsOfServiceTest, WithConsentStoredTheRouteGoesOnAtOnceWithoutAWindow) {
    KeyValue::writeString(EnsureTermsOfServiceRoute::TERMS_KEY, "01/01/2026 12:00:00");
    EnsureTermsOfServiceRoute::startRoute([this] { ++answered; });
    // Checked before any step: the continuation runs inside startRoute(). The steps that follow
    // give a window opened by mistake time to appear.
    EXPECT_EQ(answered, 1);
    step(10);
    EXPECT_EQ(openPopUp<TermsOfServicePopUp>(), nullptr);
}

TEST_F(TermsOfServiceTest, TheWindowShowsTheQuestionWithUnderlinedLinksAndNoCloseButton) {
    TermsOfServicePopUp* popUp = ask();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->gameObject().name(), "TermsOfServicePopUp");
    EXPECT_EQ(popUp->stateLayout->activeState(), std::optional<std::string>("Terms"));
    EXPECT_EQ(popUp->labelTermsOfService->text(), "[u]Terms of Service[/u]");
    EXPECT_EQ(popUp->labelPrivacyPolicy->text(), "[u]Privacy Policy[/u]");
    EXPECT_FALSE(popUp->popUpBackground->closeButton->gameObject().activeSelf());
}

TEST_F(TermsOfServiceTest, RejectingAndReconsideringStoreNothingAndAcceptStoresOneDateAfterTheHide) {
    int approved = 0;
    EnsureTermsOfServiceRoute::signalOnTermsApproved().addListener([&approved] { ++approved; });
    TermsOfServicePopUp* popUp = ask();
    ASSERT_NE(popUp, nullptr);
    // Three rounds show that the two states can be left and entered repeatedly, not just once.
    for (int round = 0; round < 3; ++round) {
        popUp->buttonReject->onClick();
        EXPECT_EQ(popUp->stateLayout->activeState(), std::optional<std::string>("Reconsider"));
        EXPECT_EQ(popUp->labelReconsiderDescriptionEmail->text(),
                  std::string(TermsOfServicePopUp::kDeleteDataKeyStart) + "support@bellwick.example");
        popUp->buttonReconsider->onClick();
        EXPECT_EQ(popUp->stateLayout->activeState(), std::optional<std::string>("Terms"));
    }
    // Gives a delayed write time to happen, so the empty text shows that rejecting and
    // reconsidering store nothing.
    step(5);
    EXPECT_EQ(stored(), "");
    popUp->buttonAccept->onClick();
    EXPECT_EQ(stored(), "") << "stored once the window has hidden";
    waitUntilGone(*popUp);
    // Only checked for being present, because the date comes from the clock.
    EXPECT_FALSE(stored().empty());
    EXPECT_EQ(approved, 1);
    stepUntil([&] { return answered > 0; });
    // Further steps after the first answer, so that a second continuation would be counted.
    step(5);
    EXPECT_EQ(answered, 1);
}

TEST_F(TermsOfServiceTest, TheCloseButtonAndTheDimmingLayerAreRefusedAndStoreNoConsent) {
    TermsOfServicePopUp* popUp = ask();
    ASSERT_NE(popUp, nullptr);
    closeAsPlayer(*popUp);
    popUp->blackOverlay->onClick();
    step(30);
    // The same pointer as before: the window was neither closed nor replaced by a new one.
    EXPECT_EQ(openPopUp<TermsOfServicePopUp>(), popUp);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(answered, 0);
}

TEST_F(TermsOfServiceTest, AWindowGoneWithoutAcceptStoresNoConsent) {
    TermsOfServicePopUp* popUp = ask();
    ASSERT_NE(popUp, nullptr);
    // Takes the window away without the refusal that meets a player's close, and without Accept.
    // The route must then neither store a text nor go on.
    popUp->hide();
    waitUntilGone(*popUp);
    step(5);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(answered, 0);
}

TEST_F(TermsOfServiceTest, AnOpenDroppedForAnotherPendingOpenIsTriedAgain) {
    // Comes first and without a step after it, so this open is still pending when the route asks
    // for its own; that one is dropped and has to be repeated.
    MessagePopUp::createPopUp(town, "UpdateGamePopUp", {});
    EnsureTermsOfServiceRoute::startRoute([this] { ++answered; });
    TermsOfServicePopUp* popUp = waitForPopUp<TermsOfServicePopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(logContains("the terms window did not open; trying again"));
}

TEST_F(TermsOfServiceTest, TheLoadingTaskEndsOnAccept) {
    LoadingTaskRunner runner("Test.Terms", EnsureTermsOfServiceRoute::showConsentLoadingTask());
    auto running = runner.execute();
    TermsOfServicePopUp* popUp = waitForPopUp<TermsOfServicePopUp>();
    ASSERT_NE(popUp, nullptr);
    step(20);
    EXPECT_FALSE(running.isCompleted());
    popUp->buttonAccept->onClick();
    // Completion needs further steps, as the window hides before the consent is stored.
    EXPECT_TRUE(stepUntil([&] { return running.isCompleted(); }));
    EXPECT_TRUE(EnsureTermsOfServiceRoute::hasConsent());
}

TEST_F(TermsOfServiceTest, TheLinksOpenThePolicyPagesOnTheMakersSite) {
    TermsOfServicePopUp* popUp = ask();
    ASSERT_NE(popUp, nullptr);
    popUp->linkTermsOfService->onClick();
    popUp->linkPrivacyPolicy->onClick();
    ASSERT_EQ(opened.urls.size(), 2u);
    EXPECT_TRUE(opened.urls[0].ends_with("/terms-of-use-bellwick"));
    EXPECT_TRUE(opened.urls[1].ends_with("/privacy-policy-bellwick"));
    EXPECT_EQ(openPopUp<TermsOfServicePopUp>(), popUp);
}

}  // namespace
}  // namespace bw
