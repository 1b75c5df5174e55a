/*
 * Follows toasts from the request to the removal of their objects. The fixture registers a small
 * label template and leaves the viewer's object inactive, so showToast has to wake it, raise its
 * panel and count the toast. The toast object appears under the start point in later frames,
 * rises, fades and is removed after about a second. The count must return to zero however a toast
 * ends, whether by time, by being destroyed or for want of a template.
 */
#include "platform/engine/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "shell/views/toast_viewer.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/shell_ui_test.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

class ToastTest : public ShellUiTest {
protected:
    ToastTest() {
        // The depth source is shared by all viewers, so the destructor resets it to keep it out of
        // later tests.
        ToastViewer::setTopMostDepth([] { return 1025; });
        engine().templates().registerTemplate("Toast", [](engine::TemplateInstance& toast) {
            auto* label = toast.root->addComponent<ui::Label>();
            label->setSize(700, 90);
            label->setFontSize(60);
            label->setColor(render::Color::fromBytes(255, 240, 120));
            toast.root->addComponent<CandyLabel>();
        });
        engine::GameObject& object = child("toasts");
        panel = object.addComponent<ui::Panel>();
        startPoint = &child("start", 0, -200, &object);
        viewer = object.addComponent<ToastViewer>();
        viewer->templateToastLabel = "Toast";
        viewer->panel = panel;
        viewer->toastStartPoint = startPoint;
        // Deactivating comes last, once the viewer's fields are filled in; showToast is expected
        // to activate the object again.
        object.setActive(false);
    }
    ~ToastTest() override { ToastViewer::setTopMostDepth(nullptr); }

    engine::GameObject* toast() const { return startPoint->childCount() > 0 ? startPoint->child(0) : nullptr; }
    // A toast has to exist when this or toastAlpha() is called, since toast() returns null while
    // the start point has no child.
    float toastHeight() const { return toast()->transform().localPosition().y; }
    float toastAlpha() const { return toast()->getComponent<ui::Label>()->alpha(); }

    ui::Panel* panel;
    engine::GameObject* startPoint;
    ToastViewer* viewer;
};

TEST_F(ToastTest, AToastRisesFullyVisibleThenFadesAndEnds) {
    viewer->showToast("Saved!");
    EXPECT_TRUE(viewer->gameObject().activeSelf());
    EXPECT_EQ(viewer->toastsCount(), 1);
    EXPECT_EQ(panel->depth(), 1025);
    step(2);
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getComponent<CandyLabel>()->text(), "Saved!");
    // The reference turns false once the object is destroyed, whereas a plain pointer would dangle
    // by the time of the last check.
    const engine::Ref<engine::GameObject> shown(toast());

    stepSeconds(0.5);
    EXPECT_NEAR(toastHeight(), 150.0f, 6.0f);
    EXPECT_EQ(toastAlpha(), 1.0f);
    const render::Image frame = renderer().readPixels();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("toast_rising.png")));
    int lit = 0;
    // The start point lies at y = -200, so the toast's row is that plus its height. The row is
    // sampled every 2 units; the label's red of 255 passes the threshold of 200, the background's
    // red of 20 does not.
    for (float x = -300; x < 300; x += 2) lit += pixelAt(frame, x, -200 + toastHeight()).r > 200 ? 1 : 0;
    EXPECT_GT(lit, 10) << "the toast's text is drawn where it has risen to";

    // About 0.9 seconds in, the toast is partly faded but still counted; the next 0.15 seconds
    // take it past its end.
    stepSeconds(0.4);
    EXPECT_GT(toastAlpha(), 0.0f);
    EXPECT_LT(toastAlpha(), 1.0f);
    EXPECT_EQ(viewer->toastsCount(), 1);

    stepSeconds(0.15);
    EXPECT_FALSE(shown) << "the toast's object is removed after a second";
    EXPECT_EQ(viewer->toastsCount(), 0);
}

TEST_F(ToastTest, OnlyTheFirstOfTwoToastsAskedForInOneFrameIsShown) {
    viewer->showToast("First");
    viewer->showToast("Second");
    step(3);
    EXPECT_EQ(startPoint->childCount(), 1u);
    EXPECT_EQ(toast()->getComponent<CandyLabel>()->text(), "First");
    // After 1.1 seconds the first toast is over, so a new request is shown again.
    stepSeconds(1.1);
    viewer->showToast("Third");
    step(3);
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getComponent<CandyLabel>()->text(), "Third");
}

TEST_F(ToastTest, AToastDestroyedBeforeItsEndGivesItsPlaceBack) {
    viewer->showToast("Gone early");
    step(3);
    ASSERT_NE(toast(), nullptr);
    // The object is destroyed from outside while the toast is still running, so its normal end is
    // never reached, yet the count has to drop.
    engine::destroy(toast());
    step();
    EXPECT_EQ(viewer->toastsCount(), 0);
    viewer->showToast("Next");
    stepSeconds(0.5);  // half a second after the start of the last one
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getComponent<CandyLabel>()->text(), "Next");
}

TEST_F(ToastTest, AMissingToastTemplateIsLoggedAndGivesItsPlaceBack) {
    viewer->templateToastLabel = "NoSuchToast";
    viewer->showToast("Lost");
    step(2);
    EXPECT_TRUE(logContains("NoSuchToast", engine::LogLevel::Error));
    // showToast counts a toast at once, before the template is looked up, so the failure has to
    // take that count back.
    EXPECT_EQ(viewer->toastsCount(), 0);
}

}  // namespace
}  // namespace bw::test
