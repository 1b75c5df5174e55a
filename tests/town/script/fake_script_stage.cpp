/*
 * Stands in for the town while a task script runs: each action becomes one text line in `calls`,
 * and lookups are answered from maps that a test may edit. Heroes and the overlay hold no state of
 * the town and write through the stage they refer to, so one list shows the order of everything.
 * Actions that end later go through hold(), which either runs the continuation at once or keeps it
 * until release() is called with the same line. makeStep() and makeTask() build the scripts that
 * are played against it.
 */
#include "town/script/fake_script_stage.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw::test {

namespace {

// Leaves out z, and fmt prints whole floats without a fraction, so {30, 40, 0} becomes "(30, 40)".
// Expected lines in tests depend on this form.
std::string vectorText(engine::Vector3 v) {
    return fmt::format("({}, {})", v.x, v.y);
}

}  // namespace

void FakeScriptHero::showIfHidden() {
    stage_.record("show " + id_);
}

// The wrapper turns the success callback into the plain one that hold() takes; a walk therefore
// ends with success whenever it ends.
void FakeScriptHero::walkToVertex(const std::string& trackId, WalkTargetAction action, CallbackSuccess done) {
    stage_.hold(fmt::format("walk {} {} {}", id_, trackId, static_cast<int>(action)),
                [done = std::move(done)] { done(true); });
}

void FakeScriptHero::placeOnVertex(const std::string& trackId, WalkTargetAction action) {
    stage_.record(fmt::format("place {} {} {}", id_, trackId, static_cast<int>(action)));
}

// A dash stands both for no object and for an object without an id.
void FakeScriptHero::runAction(const std::string& name, const SerObjectPtr& with, CallbackVoid done) {
    stage_.hold(fmt::format("action {} {} {}", id_, name, with ? with->id.value_or("-") : "-"), std::move(done));
}

void FakeScriptHero::rotateTo(engine::Vector3 isoPosition) {
    stage_.record("rotate " + id_ + " " + vectorText(isoPosition));
}

void FakeScriptHero::followWithCamera() {
    stage_.record("follow " + id_);
}

void FakeScriptHero::startSmallDialog(const SerDialog& dialog, CallbackSuccess done) {
    stage_.hold("bubble " + id_ + " " + dialog.id, [done = std::move(done)] { done(true); });
}

void FakeOverlay::show(CallbackVoid done) {
    stage_.hold("overlay show", std::move(done));
}

void FakeOverlay::showNightMode(CallbackVoid done) {
    stage_.hold("overlay night", std::move(done));
}

void FakeOverlay::hide(CallbackVoid done) {
    stage_.hold("overlay hide", std::move(done));
}

// Default town: two vertices, the group "garden" in state "default" with its centre at (30, 40),
// three dialogs without content and one object. Tests compare against these values, so changing
// one here changes expected lines elsewhere.
FakeScriptStage::FakeScriptStage() {
    vertices = {{"alice_home", {1.0f, 0.0f, 1.0f}}, {"garden_front", {4.0f, 0.0f, 2.0f}}};
    groups = {{"garden", "default"}};
    groupCenters = {{"garden", {30.0f, 40.0f, 0.0f}}};
    for (const char* id : {"d_intro", "d_after", "d_welcome"}) {
        SerDialog dialog;
        dialog.id = id;
        dialogs[id] = dialog;
    }
    auto fountain = std::make_shared<SerObject>();
    fountain->id = std::string("fountain");
    fountain->position = {5.0f, 0.0f, 5.0f};
    objects["fountain"] = fountain;
}

void FakeScriptStage::stopFloatingDialogs(float seconds) {
    record(fmt::format("stopBubbles {}", seconds));
}

void FakeScriptStage::setTemporaryZoom(float level) {
    record(fmt::format("zoom {}", level));
}

// Each call makes a new hero object that keeps only the id and a reference to this stage, so it
// must not be used after the stage is gone.
std::shared_ptr<IScriptHero> FakeScriptStage::hero(const std::string& id) {
    if (!heroes.contains(id)) return nullptr;
    return std::make_shared<FakeScriptHero>(*this, id);
}

std::optional<engine::Vector3> FakeScriptStage::vertexIsoPosition(const std::string& trackId) {
    const auto found = vertices.find(trackId);
    if (found == vertices.end()) return std::nullopt;
    return found->second;
}

SerObjectPtr FakeScriptStage::mapObject(const std::string& isoId) {
    const auto found = objects.find(isoId);
    return found == objects.end() ? nullptr : found->second;
}

SerTaskPtr FakeScriptStage::storyTask(std::int32_t tasksEditorId) {
    const auto found = tasks.find(tasksEditorId);
    return found == tasks.end() ? nullptr : found->second;
}

// Points into the map; the pointer holds until that entry is erased or the map is cleared.
const SerDialog* FakeScriptStage::dialog(const std::string& id) {
    const auto found = dialogs.find(id);
    return found == dialogs.end() ? nullptr : &found->second;
}

void FakeScriptStage::moveCamera(engine::Vector3 screenPosition, CallbackVoid arrived) {
    hold("camera " + vectorText(screenPosition), std::move(arrived));
}

// Needs the group as well as its centre, so clearing `groups` alone is enough to make a group
// unknown.
std::optional<engine::Vector3> FakeScriptStage::groupScreenCenter(const std::string& groupId) {
    const auto found = groupCenters.find(groupId);
    if (!groups.contains(groupId) || found == groupCenters.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> FakeScriptStage::groupState(const std::string& groupId) {
    const auto found = groups.find(groupId);
    if (found == groups.end()) return std::nullopt;
    return found->second;
}

void FakeScriptStage::transitGroup(const std::string& groupId, const std::string& stateId,
                                   const TransitionConfig& config) {
    // The new state is stored too, so a later groupState() returns it and a script can be seen to
    // restore the old one.
    groups[groupId] = stateId;
    record(fmt::format("transit {} {} type={} animation={} redraw={}", groupId, stateId, static_cast<int>(config.type),
                       static_cast<int>(config.animationType), static_cast<int>(config.redrawMode)));
}

void FakeScriptStage::startBigDialog(const SerDialog& dialog, CallbackSuccess done) {
    hold("big " + dialog.id, [done = std::move(done)] { done(true); });
}

void FakeScriptStage::wait(float seconds, CallbackVoid done) {
    hold(fmt::format("wait {}", seconds), std::move(done));
}

void FakeScriptStage::chooseDecor(const SerTaskPtr& task, const SerTaskAction& step, TaskPricingMode pricingMode,
                                  SaveState save, CallbackVoid done) {
    choicePricing.push_back(pricingMode);
    const std::string line =
        fmt::format("choose {} {} {} {}", task->tasksEditorId(), step.serverId1(), step.serverId2(), step.serverId3());
    // The answer is read when the continuation runs, so a test can still change chosenServerId
    // while the choice is held. The save comes before done(), because done() lets the script move
    // on to its next step. Without a chosen id nothing is saved, yet the step still ends.
    hold(line, [this, pricingMode, save = std::move(save), done = std::move(done)] {
        if (chosenServerId) save(*chosenServerId, pricingMode);
        done();
    });
}

bool FakeScriptStage::approveTask(const SerTask& task, std::int32_t serverId) {
    record(fmt::format("approve {} {}", task.tasksEditorId(), serverId));
    // A refused request leaves its line in `calls` but no entry in `approvals`.
    if (approvalAnswer) approvals.push_back(serverId);
    return approvalAnswer;
}

bool FakeScriptStage::editDecor(const SerTask& task, std::int32_t serverId) {
    record(fmt::format("edit {} {}", task.tasksEditorId(), serverId));
    edits.push_back(serverId);
    return true;
}

// In immediate mode the continuation runs inside this call, so a whole script can finish before
// the first action returns. Otherwise the line is the key: holding the same line again replaces
// the callback that was waiting under it.
void FakeScriptStage::hold(const std::string& line, CallbackVoid done) {
    record(line);
    if (immediate) {
        done();
        return;
    }
    pending[line] = std::move(done);
}

bool FakeScriptStage::release(const std::string& line) {
    const auto found = pending.find(line);
    if (found == pending.end()) return false;
    // Taken out and erased before it runs, because the continuation may hold the same line again,
    // and erasing afterwards would remove that new entry.
    CallbackVoid done = std::move(found->second);
    pending.erase(found);
    done();
    return true;
}

// Gives an empty list when no line equals `from`.
std::vector<std::string> FakeScriptStage::callsFrom(const std::string& from) const {
    const auto first = std::find(calls.begin(), calls.end(), from);
    return {first, calls.end()};
}

SerTaskAction makeStep(const Step& step) {
    SerTaskAction action;
    action.type = step.type;
    action.valString1 = step.s1;
    action.valString2 = step.s2;
    action.valString3 = step.s3;
    action.valInt1 = step.i1;
    action.valInt2 = step.i2;
    action.valInt3 = step.i3;
    action.valBool1 = step.b1;
    action.valBool2 = step.b2;
    action.valFloat1 = step.f1;
    action.valFloat2 = step.f2;
    return action;
}

// The group and the three states match the default stage, where server id 12 leads to "garden_2".
// The variation flag follows from the steps: one ChangeStateChoose among them is enough to set it.
SerTaskPtr makeTask(const std::vector<Step>& steps, std::int32_t id) {
    auto task = std::make_shared<SerTask>();
    task->setTasksEditorId(id);
    task->setGroupId("garden");
    task->serverIds = std::vector<SerTaskStatePair>{{"garden_1", 11}, {"garden_2", 12}, {"garden_3", 13}};
    for (const Step& step : steps) task->actions.push_back(makeStep(step));
    task->isVariationTask = std::any_of(task->actions.begin(), task->actions.end(), [](const SerTaskAction& a) {
        return a.type == TaskActionType::ChangeStateChoose;
    });
    return task;
}

}  // namespace bw::test
