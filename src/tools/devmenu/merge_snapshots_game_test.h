#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/debug_gui/game_test_widget.h"
#include "tools/devmenu/snapshot_storage.h"

namespace bw {

// "Snapshots Save-Load": saves the player's progress under a name, exports and imports it as text, and restores
// a snapshot into the current account.
class MergeSnapshotsGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 42;
    static constexpr int kEditorPriority = 42;
    // The export box's line length, in characters.
    static constexpr std::size_t kCodeColumns = 48;

    enum class EditMode { None = 0, Import = 1, Export = 2, New = 3, Delete = 4 };

    std::string getName() const override { return "Snapshots Save-Load"; }
    // Playing, with a merge part of the player record.
    bool isActive() const override;
    void drawWidget() override;

    EditMode currentMode() const { return currentMode_; }

private:
    void drawPicker();
    void drawChosen();
    void drawExport();
    void drawImport();
    void drawNew();
    void drawDelete();
    void backToNone();

    EditMode currentMode_ = EditMode::None;
    // The utilities' list once read; none after a switch of the storage key.
    const std::vector<SnapshotStorage>* snapshots_ = nullptr;
    std::optional<SnapshotStorage> currentSnapshot_;
    std::string snapshotCode_;
    std::string newName_;
};

}  // namespace bw
