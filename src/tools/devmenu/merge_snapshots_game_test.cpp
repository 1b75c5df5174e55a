/*
 * Runs a small state machine drawn in immediate mode: currentMode_ picks the view, and the buttons
 * of a view change it. The picker fills currentSnapshot_, which the apply, export and delete steps
 * work on, while storing and restoring are left to MergeSnapshotsUtilities. snapshotCode_ serves
 * both as the exported text and as the import box's content, so backToNone empties it between
 * those uses.
 */
#include "tools/devmenu/merge_snapshots_game_test.h"

#include "platform/debug_gui/clipboard.h"
#include "record/auth/api_user_id.h"
#include "record/holders/local_api.h"
#include "tools/devmenu/merge_snapshots_utilities.h"
#include "tools/devmenu/snapshot_code_lines.h"

namespace bw {

bool MergeSnapshotsGameTest::isActive() const {
    return parent().isPlaying() && LocalApi::hasInstance() && LocalApi::Instance().currentPlayer() != nullptr;
}

void MergeSnapshotsGameTest::drawWidget() {
    if (!isActive()) return;
    Header("Snapshots");
    if (currentMode_ == EditMode::None || currentMode_ == EditMode::Export) drawPicker();
    switch (currentMode_) {
        case EditMode::None:
            drawChosen();
            break;
        case EditMode::Export:
            drawExport();
            break;
        case EditMode::Import:
            drawImport();
            break;
        case EditMode::New:
            drawNew();
            break;
        case EditMode::Delete:
            drawDelete();
            break;
    }
    // The mode is tested again because drawChosen may have changed it earlier in this draw.
    if (currentMode_ == EditMode::None && Button("Switch to old")) {
        MergeSnapshotsUtilities::switchToOldKey();
        // switchToOldKey destroys the cached list, so the pointer to it must be dropped here; the
        // next picker draw then reads the list under the old key.
        snapshots_ = nullptr;
        currentSnapshot_.reset();
    }
}

void MergeSnapshotsGameTest::drawPicker() {
    // Points at the utilities' cached list itself, so additions and deletions show up here without
    // a new lookup.
    if (!snapshots_) snapshots_ = &MergeSnapshotsUtilities::getSnapshots();
    std::vector<std::string> names;
    for (const SnapshotStorage& snapshot : *snapshots_) names.push_back(snapshot.displayName());
    const std::string shown = currentSnapshot_ ? currentSnapshot_->displayName() : std::string();
    const std::string* chosen = Dropdown("Snapshot", shown, names);
    if (!chosen) {
        currentSnapshot_.reset();
        return;
    }
    if (*chosen == shown) return;
    for (const SnapshotStorage& snapshot : *snapshots_) {
        // Takes a copy, so the choice stays intact when the list is re-sorted or erased from. Of
        // several records with the same display name, the last one wins.
        if (snapshot.displayName() == *chosen) currentSnapshot_ = snapshot;
    }
    // The text belongs to the previous choice; emptying it makes drawExport build the new one.
    snapshotCode_.clear();
}

void MergeSnapshotsGameTest::drawChosen() {
    if (currentSnapshot_) {
        if (!ApiUserId::hasDeviceId()) Label("Logged out. Apply snapshot");
        // The task is not awaited. It takes the snapshot by value, so a later change of the choice
        // does not touch the running restore.
        if (Button("Apply snapshot")) MergeSnapshotsUtilities::applySnapshot(*currentSnapshot_).forget();
        if (Button("Delete snapshot")) currentMode_ = EditMode::Delete;
        if (Button("Export snapshot")) currentMode_ = EditMode::Export;
    }
    Header("New Snapshot");
    if (Button("Import new snapshot")) currentMode_ = EditMode::Import;
    if (Button("Create new snapshot")) currentMode_ = EditMode::New;
}

void MergeSnapshotsGameTest::drawExport() {
    if (!currentSnapshot_) return;
    if (snapshotCode_.empty()) snapshotCode_ = snapshotCodeLines(currentSnapshot_->toJSON().ToString(), kCodeColumns);
    Label("Code:");
    TextArea(snapshotCode_);
    if (Button("Copy")) debug_gui::setClipboardText(snapshotCode_);
    if (Button("Cancel")) backToNone();
}

void MergeSnapshotsGameTest::drawImport() {
    Label("Insert code:");
    snapshotCode_ = TextArea(snapshotCode_);
    if (!snapshotCode_.empty() && Button("Save")) {
        MergeSnapshotsUtilities::importSnapshot(snapshotCode_);
        backToNone();
        return;
    }
    if (Button("Paste")) snapshotCode_ = debug_gui::clipboardText();
    if (Button("Cancel")) backToNone();
}

void MergeSnapshotsGameTest::drawNew() {
    newName_ = TextField("Name", newName_);
    if (!newName_.empty() && Button("Save")) {
        MergeSnapshotsUtilities::addSnapshot(MergeSnapshotsUtilities::createSnapshot(newName_));
        newName_.clear();
        currentMode_ = EditMode::None;
        return;
    }
    // Unlike Save, this keeps newName_, so the typed name is back in the field the next time.
    if (Button("Cancel")) currentMode_ = EditMode::None;
}

void MergeSnapshotsGameTest::drawDelete() {
    if (!currentSnapshot_) return;
    Label("Delete: " + currentSnapshot_->displayName() + "?");
    if (Button("Delete")) {
        MergeSnapshotsUtilities::deleteSnapshot(*currentSnapshot_);
        currentSnapshot_.reset();
        currentMode_ = EditMode::None;
        return;
    }
    if (Button("Cancel")) currentMode_ = EditMode::None;
}

void MergeSnapshotsGameTest::backToNone() {
    currentMode_ = EditMode::None;
    snapshotCode_.clear();
}

}  // namespace bw
