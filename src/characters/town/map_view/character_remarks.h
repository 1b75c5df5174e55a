#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bw {

class IsoTransform;

// One short remark chosen from a batch, as the floating dialogues show it.
struct CharacterRemark {
    std::string batchId;
    std::string dialogId;
};

// What the characters use of the dialogues: short remark batches, the floating bubbles over the map, and the
// big dialogue's start and end. Filled by the dialogues at start-up; until then no batch is known, no
// remark is shown and no big dialogue is announced.
class ICharacterRemarks {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    virtual ~ICharacterRemarks() = default;

    // A remark of the batch (the batch list's choice), or none for an unknown batch.
    virtual std::optional<CharacterRemark> findRemark(const std::string& batchId) = 0;
    // Shows the remark following `follow`; the callback gets whether it was shown to its end.
    virtual void showRemark(const CharacterRemark& remark, IsoTransform& follow,
                            std::function<void(bool)> callback) = 0;
    // Ends the floating remarks over `seconds`.
    virtual void stopRemarks(float seconds) = 0;

    // Whether a big dialogue viewer exists to announce its dialogues.
    virtual bool hasDialogViewer() = 0;
    virtual ListenerId onDialogStarted(Listener listener) = 0;
    virtual ListenerId onDialogFinished(Listener listener) = 0;
    virtual void removeDialogListener(ListenerId id) = 0;

    // None until the dialogues install theirs.
    static ICharacterRemarks* current();
    static void install(std::shared_ptr<ICharacterRemarks> remarks);
};

}  // namespace bw
