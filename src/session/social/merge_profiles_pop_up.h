#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "record/api/endpoint_records.h"
#include "session/social/merge_profile_info_viewer.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/signal.h"

#include <optional>

namespace bw {

// The profile conflict: the current and the previous account side by side. Loading one raises
// signalOnLoadClick with it and hides the pop-up without its close signal; the player closing it raises
// signalOnClose. A side the answer has no summary for stays hidden.
class MergeProfilesPopUp : public PopUp {
public:
    static constexpr const char* kScene = "MergeProfilesPopUp";

    // Opens the pop-up over `parent`; once it exists, init(args) and then `callback` with it. A pop-up that
    // cannot be opened reaches `callback` with none.
    static void createPopUp(GameScene* parent, const MergeProfileResult& args,
                            Callback<MergeProfilesPopUp> callback = nullptr);

    void init(const MergeProfileResult& args);
    // Does nothing once closing has begun.
    void onLoadClick(const MergeProfileDiff& chosen);

    MergeProfileResult mergeOptions;
    engine::Ref<MergeProfileInfoViewer> currentPlayer;
    engine::Ref<MergeProfileInfoViewer> previousPlayer;
    Signal<MergeProfileDiff> signalOnLoadClick;

private:
    void fill(const engine::Ref<MergeProfileInfoViewer>& viewer, const std::optional<MergeProfileDiff>& profile);
};

}  // namespace bw
