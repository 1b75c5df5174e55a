#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"

namespace bw {

class BackwardTimer;
class ChooseLevelScene;
class GGButton;

// The weekend tournament's town button: a cup with a countdown to the end; hidden once the tournament closes.
class WeekendTournamentButton : public engine::Component {
public:
    static constexpr const char* kTemplate = "EventWeekendTournament";
    static constexpr const char* kCupPicture = "tournament/cup";

    static WeekendTournamentButton* create(engine::GameObject& parentWidget);
    static void registerTemplate(engine::ObjectTemplates& templates);
    // The town's hook: with the switch on, starts the tournament when it can, shows the button while the
    // tournament is active and again each time it becomes ready. Both a click and the countdown's end open the
    // leaderboard.
    static void showInTown(ChooseLevelScene& scene);

    void init();
    void refresh();

    engine::Ref<BackwardTimer> timer;
    engine::Ref<GGButton> button;
    SignalVoid signalOnTimeUp;
    SignalVoid signalOnClick;
};

}  // namespace bw
