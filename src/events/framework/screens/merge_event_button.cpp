/*
 * Puts one event button on the town's event place and ties it to its event. showInTown finds or
 * adds the place's holder, whose rebuild picks the event, creates the button from its template,
 * attaches the click and time-up listeners and then calls init. init links the inner timer and
 * button widgets to the button's own signals, so a click travels from the widget through
 * signalOnClick to the event's route. The listeners have to be in place before init, because init
 * starts the countdown.
 */
#include "events/framework/screens/merge_event_button.h"

#include "events/framework/merge_events_manager.h"
#include "events/framework/screens/event_button_countdown.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "town/map/choose_level_scene.h"

namespace bw {

namespace {

constexpr int kButtonSize = 170;
const render::Color kPlate = render::Color::fromBytes(214, 232, 250);
const render::Color kTimerPlate = render::Color::fromBytes(60, 90, 150);

// The town's event place: keeps the shown button and makes it again when an event starts.
class MergeEventButtonPlace : public engine::Component {
public:
    void rebuild() {
        // The old button goes first, so the place holds at most one; when no event qualifies, it
        // is left empty.
        if (shown) engine::destroy(&shown->gameObject());
        shown = nullptr;
        if (!MergeEventsManager::hasInstance()) return;
        for (const IMergeEventPtr& event : MergeEventsManager::Instance().getActiveEvents()) {
            if (event->eventType() != MergeEventType::TravelWorld) continue;
            if (!event->eventButtonTemplate()) continue;
            MergeEventButton* made = MergeEventButton::create(gameObject(), *event);
            // A button that cannot be made ends the search; later events are not tried.
            if (!made) return;
            shown = made;
            // Held weakly, so that the button's listeners don't keep the event alive; once it is
            // gone, a click or a time-up does nothing.
            const std::weak_ptr<IMergeEvent> weak = event;
            made->signalOnClick.addListener([weak] {
                if (const auto alive = weak.lock()) alive->startEventRoute(MergeRoutePlacement::OnStickerClick, {});
            });
            made->signalOnTimeUp.addListener([weak] {
                if (const auto alive = weak.lock()) alive->startEventRoute(MergeRoutePlacement::OnTimeUp, {});
            });
            made->init(*event);
            return;
        }
    }

    engine::Ref<MergeEventButton> shown;
};

}  // namespace

MergeEventButton* MergeEventButton::create(engine::GameObject& parent, const IMergeEvent& event) {
    const std::optional<std::string> name = event.eventButtonTemplate();
    if (!name) {
        engine::Log::exception("MergeEventButton missing");
        return nullptr;
    }
    auto instance = engine::Engine::current().templates().instantiate(*name, &parent);
    auto* button = instance ? instance->root->getComponent<MergeEventButton>() : nullptr;
    if (!button) {
        engine::Log::exception("The template " + *name + " of the board event's button has no MergeEventButton");
        // A template without the component was still placed under the parent, so it has to be
        // removed again.
        if (instance) engine::destroy(instance->root);
        return nullptr;
    }
    return button;
}

void MergeEventButton::init(IMergeEvent& event) {
    // Listened to before the countdown starts: an end already past raises the time-up at once.
    if (BackwardTimer* countdown = timer.get()) {
        countdown->signalOnTimeUp.addListener([self = engine::Ref<MergeEventButton>(this)] {
            if (self) self->signalOnTimeUp.invoke();
        });
    }
    if (GGButton* clickable = button.get()) {
        clickable->signalOnClick().addListener([self = engine::Ref<MergeEventButton>(this)] {
            if (self) self->signalOnClick.invoke();
        });
    }
    if (ISubjectContext* subscriptions = context.get()) {
        const engine::Ref<MergeEventButton> self(this);
        // The button is only hidden here; destroying it is left to rebuild.
        event.onEventFinished().subscribe(subscriptions, [self] {
            if (self) self->gameObject().setActive(false);
        });
        if (IExtendableEvent* extension = event.extendableExtension()) {
            IMergeEvent* extended = &event;
            extension->onEventExtended().subscribe(subscriptions, [self, extended] {
                // An extension moves the end, so the countdown is started again with the event's
                // new end time.
                if (self && self->timer) self->timer->startTimer(extended->getEventEndTime());
            });
        }
    }
    if (BackwardTimer* countdown = timer.get()) countdown->startTimer(event.getEventEndTime());
}

void MergeEventButton::showInTown(ChooseLevelScene& scene) {
    engine::GameObject* place = scene.eventButtonPlace.get();
    if (!place || !MergeEventsManager::hasInstance()) return;
    auto* holder = place->getComponent<MergeEventButtonPlace>();
    // The holder also marks that the subscription exists: a second call for the same place finds
    // it and only rebuilds, so one event start does not rebuild twice.
    if (!holder) {
        holder = place->addComponent<MergeEventButtonPlace>();
        const engine::Ref<MergeEventButtonPlace> ref(holder);
        MergeEventsManager::Instance().signalOnEventStart().subscribe(scene.context(), [ref] {
            if (ref) ref->rebuild();
        });
    }
    holder->rebuild();
}

void MergeEventButton::registerTemplate(engine::ObjectTemplates& templates, const std::string& name,
                                        const std::string& picture) {
    // The picture's name is captured by value because the builder runs later, when the template is
    // instantiated, and the caller's string may be gone by then.
    templates.registerTemplate(name, [picture](engine::TemplateInstance& made) {
        engine::GameObject& root = *made.root;
        addBlock(root, kButtonSize, kButtonSize, kPlate, 1);
        root.addComponent<ui::Button>();
        auto* component = root.addComponent<MergeEventButton>();
        // init skips whichever of these fields is empty, so a template without a timer still gives
        // a button that can be clicked.
        component->button = root.addComponent<GGButton>();
        component->context = root.addComponent<RootSubjectContext>();
        engine::GameObject& pictureObject = placeObject("Picture", root, 0.0f, 15.0f);
        ui::Sprite& sprite = addBlock(pictureObject, 120, 120, render::Color::white(), 2);
        sprite.setSprite(picture);
        BackwardTimer& countdown = addEventButtonCountdown(root, kButtonSize, kTimerPlate);
        component->timer = &countdown;
    });
}

}  // namespace bw
