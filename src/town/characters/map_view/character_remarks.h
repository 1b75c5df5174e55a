#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bw {

class IsoTransform;

// A short remark batch that the floating dialogues know; one of its remarks is chosen when it is shown.
struct CharacterRemark {
    std::string batchId;
};

// What the characters use of the dialogues: short remark batches, the floating bubbles over the map, and the
// big dialogue's start and end. Installed with the town's characters at start-up; until then no batch is known, no
// remark is shown and no big dialogue is announced.
class ICharacterRemarks {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    virtual ~ICharacterRemarks() = default;

    // The batch, or none for an unknown or empty one.
    virtual std::optional<CharacterRemark> findRemark(const std::string& batchId) = 0;
    // Shows a remark of the batch following `follow`; the callback gets whether it was shown to its end.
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
