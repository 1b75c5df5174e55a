#pragma once

#include <memory>
#include <string>

#include "core/callbacks/signals.h"
#include "core/subjects/root_subject_context.h"
#include "events/framework/i_merge_event.h"
#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"

namespace bw {

class BackwardTimer;
class ChooseLevelScene;
class GGButton;

// A board event's button in the town: its countdown to the event's end and its click. It hides when the event
// finishes and follows an extension.
class MergeEventButton : public engine::Component {
public:
    // Makes the event's button template under the parent; none (logged) without a template or with a wrong one.
    static MergeEventButton* create(engine::GameObject& parent, const IMergeEvent& event);
    // Starts the countdown last, so that an end already past raises signalOnTimeUp to listeners added before.
    void init(IMergeEvent& event);

    // The button of the first active event of its kind that has one, on the town's event place; made again when
    // an event starts. Each click runs the event's sticker route, the end of the countdown its time-up route.
    static void showInTown(ChooseLevelScene& scene);
    // A template of a round button with the event's picture and a countdown under it.
    static void registerTemplate(engine::ObjectTemplates& templates, const std::string& name,
                                 const std::string& picture);

    engine::Ref<BackwardTimer> timer;
    engine::Ref<GGButton> button;
    engine::Ref<RootSubjectContext> context;
    SignalVoid signalOnTimeUp;
    SignalVoid signalOnClick;
};

}  // namespace bw
