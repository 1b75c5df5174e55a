/*
 * Opens the merge instructions as a message window and grows their six pieces in. The requested
 * layout travels through one static value: create() writes it before opening the window and
 * start() reads it, so the latest request wins. The strings from stateName() are the state names
 * the window's state layout is built with.
 */
#include "settings/how_to_play_pop_up.h"

#include "shell/tween/easing.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/state_layout.h"

namespace bw {

std::string_view stateName(HowToPlayLayout layout) {
    switch (layout) {
        case HowToPlayLayout::TravelWorldParis:
            return "TravelWorldParis";
        case HowToPlayLayout::WeekendTournament:
            return "WeekendTournament";
        case HowToPlayLayout::Normal:
            break;
    }
    return "Normal";
}

HowToPlayLayout& HowToPlayPopUp::state() {
    static HowToPlayLayout requested = HowToPlayLayout::Normal;  // Instance storage: the last requested layout.
    return requested;
}

void HowToPlayPopUp::create(GameScene* parent, CallbackVoid onClose, HowToPlayLayout layout,
                            PopUp::Callback<MessagePopUp> callback) {
    state() = layout;
    MessagePopUp::Params params;
    params.onClose = onClose;
    // The line above copies the callback and this one moves it; in the other order the close
    // handler would get a moved-from function.
    params.onButtonClick = std::move(onClose);
    MessagePopUp::createPopUp(parent, kScene, std::move(params), std::move(callback));
}

void HowToPlayPopUp::start() {
    if (StateLayout* states = layout.get()) states->setState(state());
    const std::array<UTweenable*, 6> pieces{item1.get(),  arrow1.get(), item2.get(),
                                            arrow2.get(), item3.get(),  arrow3.get()};
    // Every piece is shrunk before a tween starts, since a piece waiting out its delay would
    // otherwise show at full size.
    for (UTweenable* piece : pieces) {
        if (piece) piece->setScale({0.0f, 0.0f});
    }
    UTweenManager* manager = tween.get();
    if (!manager) return;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (!pieces[index]) continue;
        const Appearance& appearance = kAppearances[index];
        // The actions all start together and each waits out its predecessors: item2 waits 0.1 +
        // 0.9 = 1.0 s, grows for 0.7 s and ends at 1.7 s, just as arrow2 begins.
        TweenActionPtr grow = UTweenAction::DelayTime(appearance.delay);
        grow->then(UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(appearance.duration, 1.0f)));
        manager->runAction(pieces[index], grow);
    }
}

}  // namespace bw
