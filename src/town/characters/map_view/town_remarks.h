#pragma once

#include "platform/engine/ref.h"
#include "town/characters/map_view/character_remarks.h"

#include <map>

namespace bw {

class TownDialogues;

// The characters' remarks as the game shows them: the built-in remark lists, the speech bubble of the town that
// lives now, and its big dialogue's start and end. Without a town's bubble no batch is known.
class TownRemarks final : public ICharacterRemarks {
public:
    std::optional<CharacterRemark> findRemark(const std::string& batchId) override;
    void showRemark(const CharacterRemark& remark, IsoTransform& follow, std::function<void(bool)> callback) override;
    void stopRemarks(float seconds) override;

    bool hasDialogViewer() override;
    ListenerId onDialogStarted(Listener listener) override;
    ListenerId onDialogFinished(Listener listener) override;
    void removeDialogListener(ListenerId id) override;

private:
    struct Subscription {
        engine::Ref<TownDialogues> town;
        bool started = false;
        std::uint64_t signalId = 0;
    };
    ListenerId subscribe(bool started, Listener listener);

    ListenerId nextId_ = 1;
    std::map<ListenerId, Subscription> subscriptions_;
};

}  // namespace bw
