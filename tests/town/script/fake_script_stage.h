#pragma once

#include "game/content/tasks/ser_task.h"
#include "game/story/dialogs/ser_dialog.h"
#include "town/script/task_script_stage.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bw::test {

class FakeScriptStage;

// A character that records what it was told; asynchronous ends wait in `pending` until the test releases them.
class FakeScriptHero : public IScriptHero {
public:
    FakeScriptHero(FakeScriptStage& stage, std::string id) : stage_(stage), id_(std::move(id)) {}

    void showIfHidden() override;
    void walkToVertex(const std::string& trackId, WalkTargetAction action, CallbackSuccess done) override;
    void placeOnVertex(const std::string& trackId, WalkTargetAction action) override;
    void runAction(const std::string& name, const SerObjectPtr& with, CallbackVoid done) override;
    void rotateTo(engine::Vector3 isoPosition) override;
    void followWithCamera() override;
    void startSmallDialog(const SerDialog& dialog, CallbackSuccess done) override;

private:
    FakeScriptStage& stage_;
    std::string id_;
};

class FakeOverlay : public ISomeTimeLaterOverlay {
public:
    explicit FakeOverlay(FakeScriptStage& stage) : stage_(stage) {}
    void show(CallbackVoid done) override;
    void showNightMode(CallbackVoid done) override;
    void hide(CallbackVoid done) override;

private:
    FakeScriptStage& stage_;
};

// The town of a test: every call is written to `calls` as one line; calls that end later keep their callback in
// `pending` (by the call's line) unless `immediate` is set.
class FakeScriptStage : public ITaskScriptStage {
public:
    FakeScriptStage();

    bool isMapDestroyed() const override { return destroyed; }
    void handMapToDialogs() override { ++dialogHandOvers; }
    void blockRoutes() override { record("blockRoutes"); }
    void unblockRoutes() override { record("unblockRoutes"); }
    void pauseHeroes() override { record("pauseHeroes"); }
    void resumeHeroes() override { record("resumeHeroes"); }
    void hideAllHeroes() override { record("hideAllHeroes"); }
    void showAllHeroes() override { record("showAllHeroes"); }
    void stopFloatingDialogs(float seconds) override;
    void setTemporaryZoom(float level) override;
    void removeTemporaryZoom() override { record("removeTemporaryZoom"); }
    void setInputIgnored(bool ignored) override { record(ignored ? "ignoreInput" : "acceptInput"); }
    void setTaskPinsVisible(bool visible) override { record(visible ? "showPins" : "hidePins"); }
    void setPanelVisible(bool visible) override { record(visible ? "showPanel" : "hidePanel"); }
    void setPanelDepth(int depth) override { record("depth " + std::to_string(depth)); }
    void forceSavePendingActions() override { record("savePending"); }
    std::shared_ptr<IScriptHero> hero(const std::string& id) override;
    void hideHero(const std::string& id) override { record("hideHero " + id); }
    std::optional<engine::Vector3> vertexIsoPosition(const std::string& trackId) override;
    SerObjectPtr mapObject(const std::string& isoId) override;
    SerTaskPtr storyTask(std::int32_t tasksEditorId) override;
    const SerDialog* dialog(const std::string& id) override;
    void stopFollowing() override { record("stopFollowing"); }
    void catchUpFollow() override { record("catchUpFollow"); }
    void moveCamera(engine::Vector3 screenPosition, CallbackVoid arrived) override;
    bool hasStateGroup(const std::string& groupId) override { return groups.contains(groupId); }
    std::optional<engine::Vector3> groupScreenCenter(const std::string& groupId) override;
    std::optional<std::string> groupState(const std::string& groupId) override;
    void transitGroup(const std::string& groupId, const std::string& stateId, const TransitionConfig& config) override;
    void playChangeStateSound() override { record("sound"); }
    void startBigDialog(const SerDialog& dialog, CallbackSuccess done) override;
    void wait(float seconds, CallbackVoid done) override;
    ISomeTimeLaterOverlay* someTimeLater() override { return &overlay; }
    void chooseDecor(const SerTaskPtr& task, const SerTaskAction& step, TaskPricingMode pricingMode, SaveState save,
                     CallbackVoid done) override;
    bool approveTask(const SerTask& task, std::int32_t serverId) override;
    bool editDecor(const SerTask& task, std::int32_t serverId) override;

    void record(const std::string& line) {
        calls.push_back(line);
        if (mirror) mirror->push_back(line);
    }
    // Writes the line and keeps (or runs, when immediate) its continuation.
    void hold(const std::string& line, CallbackVoid done);
    // Runs the held continuation of that line; false when none waits.
    bool release(const std::string& line);
    bool isPending(const std::string& line) const { return pending.contains(line); }
    // The recorded lines from the first one equal to `from`.
    std::vector<std::string> callsFrom(const std::string& from) const;

    bool destroyed = false;
    int dialogHandOvers = 0;
    bool immediate = true;
    bool approvalAnswer = true;
    std::set<std::string> heroes{"Hero", "Granny"};
    std::map<std::string, engine::Vector3> vertices;
    std::map<std::string, SerObjectPtr> objects;
    std::map<std::string, std::string> groups;
    std::map<std::string, engine::Vector3> groupCenters;
    std::map<std::int32_t, SerTaskPtr> tasks;
    std::map<std::string, SerDialog> dialogs;
    std::vector<std::string> calls;
    // Also receives every line; outlives the stage when the test keeps it.
    std::shared_ptr<std::vector<std::string>> mirror;
    std::map<std::string, CallbackVoid> pending;
    // The decor choice's answers: the server id and pricing it stores, or none for a cancel.
    std::optional<std::int32_t> chosenServerId = 12;
    std::vector<TaskPricingMode> choicePricing;
    std::vector<std::int32_t> approvals;
    std::vector<std::int32_t> edits;
    FakeOverlay overlay{*this};
};

// A script step of `type` with the named fields set.
struct Step {
    TaskActionType type;
    std::string s1 = {};
    std::string s2 = {};
    std::string s3 = {};
    std::int32_t i1 = 0;
    std::int32_t i2 = 0;
    std::int32_t i3 = 0;
    bool b1 = false;
    bool b2 = false;
    float f1 = 0.0f;
    float f2 = 0.0f;
};
SerTaskAction makeStep(const Step& step);
// Story task 1 of group "garden" with states garden_1..3 for 11..13 and the given steps.
SerTaskPtr makeTask(const std::vector<Step>& steps, std::int32_t id = 1);

}  // namespace bw::test
