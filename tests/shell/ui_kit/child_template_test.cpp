/*
 * Makes instances of registered templates under a parent widget and checks how they are placed,
 * what is returned when that fails, and when a ChildTemplate counts as valid. The fixture
 * registers two templates and one parent, place, which the tests share: Sticker carries a widget
 * and Marker does not, and that difference decides whether the instance is anchored. The last test
 * covers DestroyOnCreate, which a template can carry to remove other objects as soon as its
 * instance is made.
 */
#include "shell/ui_kit/child_template.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_anchors.h"
#include "shell/ui_kit/destroy_on_create.h"
#include "shell/ui_kit/template_utils.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

// Something a template carries, to look for in the made instance.
class Badge : public engine::Component {};

class ChildTemplateTest : public test::EngineFixture {
protected:
    ChildTemplateTest() {
        // The widget starts at 30 x 30, unlike the parent's 240 x 120, so a match in size later
        // can only come from the placing.
        engine().templates().registerTemplate("Sticker", [](engine::TemplateInstance& instance) {
            instance.root->addComponent<ui::Widget>()->setSize(30, 30);
            instance.root->addComponent<Badge>();
        });
        engine().templates().registerTemplate("Marker", [](engine::TemplateInstance& instance) {
            instance.root->addComponent<Badge>();
            instance.root->transform().setLocalPosition({5, 6, 0});
        });
        engine::GameObject* object = engine::GameObject::create("place");
        object->transform().setLocalPosition({100, 200, 0});
        place = object->addComponent<ui::Widget>();
        place->setSize(240, 120);
        // With the pivot at the bottom left, the parent's position is its corner and not its
        // centre, so the two cannot be mixed up in the position check.
        place->setPivot(ui::Pivot::BottomLeft);
    }

    ui::Widget* place = nullptr;
};

TEST_F(ChildTemplateTest, AnInstanceWithAWidgetFillsItsParentExactly) {
    Badge* badge = TemplateUtils::createAndPlaceTemplate<Badge>(place, "Sticker");
    ASSERT_NE(badge, nullptr);
    engine::GameObject& made = badge->gameObject();
    EXPECT_EQ(made.parent(), &place->gameObject());
    const ui::Widget* widget = made.getComponent<ui::Widget>();
    EXPECT_EQ(widget->width(), 240);
    EXPECT_EQ(widget->height(), 120);
    // This is the centre of the parent: 100 + 240 / 2 = 220 and 200 + 120 / 2 = 260.
    EXPECT_EQ(made.transform().position(), (engine::Vector3{220, 260, 0}));

    const ui::WidgetAnchors* anchors = made.getComponent<ui::WidgetAnchors>();
    ASSERT_NE(anchors, nullptr);
    EXPECT_EQ(anchors->updateMode(), ui::AnchorUpdate::OnStart);
    for (const auto* edge :
         {&anchors->leftAnchor, &anchors->rightAnchor, &anchors->bottomAnchor, &anchors->topAnchor}) {
        EXPECT_EQ(edge->target.get(), &place->gameObject());
        EXPECT_EQ(edge->absolute, 0.0f);
    }
    // Relative 0 and 1 with no absolute offset pin each edge to the parent's matching edge, with
    // no margin.
    EXPECT_EQ(anchors->leftAnchor.relative, 0.0f);
    EXPECT_EQ(anchors->rightAnchor.relative, 1.0f);
    EXPECT_EQ(anchors->bottomAnchor.relative, 0.0f);
    EXPECT_EQ(anchors->topAnchor.relative, 1.0f);

    // Updated once at start only: a later change of the parent is not followed.
    step();
    place->setWidth(400);
    step();
    EXPECT_EQ(widget->width(), 240);
}

TEST_F(ChildTemplateTest, AnInstanceWithoutAWidgetIsMadeWithoutAnchoring) {
    Badge* badge = TemplateUtils::createAndPlaceTemplate<Badge>(place, "Marker");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getComponent<ui::WidgetAnchors>(), nullptr);
    // The template's own offset survives; without a widget the instance is not moved to fit the
    // parent.
    EXPECT_EQ(badge->transform().localPosition(), (engine::Vector3{5, 6, 0}));
}

TEST_F(ChildTemplateTest, AnswersNoneWhenTheInstanceHasNoSuchComponentOrCannotBeMade) {
    // A null result does not mean that nothing was made. The Sticker stays under the parent
    // without the caller getting a pointer to it, so calling again after a null would add another
    // one.
    EXPECT_EQ(TemplateUtils::createAndPlaceTemplate<ui::Label>(place, "Sticker"), nullptr);
    EXPECT_EQ(place->gameObject().childCount(), 1u) << "the instance is made all the same";

    // An unknown name and a missing parent both give null as well, but these two leave an error in
    // the log to tell them apart.
    EXPECT_EQ(TemplateUtils::createAndPlaceTemplate<Badge>(place, "Nothing"), nullptr);
    EXPECT_TRUE(logContains("[TemplateUtils] Unknown template Nothing", engine::LogLevel::Error));
    EXPECT_EQ(TemplateUtils::createAndPlaceTemplate<Badge>(nullptr, "Sticker"), nullptr);
    EXPECT_TRUE(logContains("[TemplateUtils] No parent to make Sticker under", engine::LogLevel::Error));
}

TEST_F(ChildTemplateTest, ChildTemplateMakesItsTemplateUnderItsParent) {
    const ChildTemplate child(place, "Sticker");
    Badge* badge = child.create<Badge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->gameObject().parent(), &place->gameObject());
}

TEST_F(ChildTemplateTest, IsValidOnlyWithALiveParentAndARegisteredTemplate) {
    const ChildTemplate valid(place, "Sticker");
    const ChildTemplate unknown(place, "Nothing");
    const ChildTemplate unnamed(place, "");
    const ChildTemplate orphan(nullptr, "Sticker");
    // The check takes a pointer, so a ChildTemplate that was never set can be asked about too and
    // counts as invalid.
    EXPECT_TRUE(ChildTemplate::isValid(&valid));
    EXPECT_FALSE(ChildTemplate::isValid(nullptr));
    EXPECT_FALSE(ChildTemplate::isValid(&unknown));
    EXPECT_FALSE(ChildTemplate::isValid(&unnamed));
    EXPECT_FALSE(ChildTemplate::isValid(&orphan));

    // The same object turns invalid once its parent is gone, so the answer has to be asked for
    // again before a use and cannot be remembered.
    engine::destroy(&place->gameObject());
    step();
    EXPECT_FALSE(ChildTemplate::isValid(&valid));
}

TEST_F(ChildTemplateTest, DestroyOnCreateDestroysItsListWhenItsObjectIsMade) {
    engine::GameObject* first = engine::GameObject::create("first");
    engine::GameObject* second = engine::GameObject::create("second");
    engine::GameObject* kept = engine::GameObject::create("kept");
    engine().templates().registerTemplate("Cleaner", [&](engine::TemplateInstance& instance) {
        auto* cleaner = instance.root->addComponent<DestroyOnCreate>();
        // The list is filled after the component is added, yet it takes effect, so the destroying
        // happens after this function has set it. The null in the middle must not keep second from
        // being reached.
        cleaner->objectToDestroy = {first, nullptr, second};
    });
    // The references tell whether the objects still exist after the step, when first and second
    // may no longer be followed as raw pointers.
    const engine::Ref<engine::GameObject> firstRef(first), secondRef(second), keptRef(kept);
    engine().templates().instantiate("Cleaner");
    // Right after instantiate the objects are only marked; they are gone after the next step.
    EXPECT_TRUE(first->isDestroyRequested());
    EXPECT_TRUE(second->isDestroyRequested());
    step();
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(keptRef);
}

}  // namespace
}  // namespace bw
