/*
 * Stands in for the town map in dialogue tests. The map and its heroes write to one trace, so a
 * test can check the order of events across characters. Hero actions are held in a queue until
 * finishAction is called, while turn steps finish at once.
 */
#pragma once

#include "game/content/tasks/ser_task_action.h"
#include "game/story/dialogues/dialog_map_seams.h"

#include <map>
#include <string>
#include <vector>

namespace bw::test {

// A town character that records what it was asked to do.
class FakeMapHero : public IDialogMapHero {
public:
    explicit FakeMapHero(std::string id, std::vector<std::string>& trace) : id_(std::move(id)), trace_(trace) {}
    const std::string& heroId() const override { return id_; }
    float targetAngle() const override { return angle; }
    void setTargetAngle(float value) override {
        angle = value;
        // The angle is cut to a whole number in the trace, so 90.7 is written as "angle 90"; the
        // field keeps the full value.
        trace_.push_back(id_ + " angle " + std::to_string(static_cast<int>(value)));
    }
    void rotateToFaceCamera() override {
        // Facing the camera sets 180 and turning to another hero sets 90, both unlike the starting
        // 45, so the angle shows which turn came last.
        angle = 180.0f;
        trace_.push_back(id_ + " faces camera");
    }
    void rotateTo(const IDialogMapHero& other) override {
        angle = 90.0f;
        trace_.push_back(id_ + " turns to " + other.heroId());
    }
    void resetActions() override { trace_.push_back(id_ + " resets"); }

    float angle = 45.0f;

private:
    std::string id_;
    std::vector<std::string>& trace_;
};

// The town map with its characters; hero actions wait until the test finishes them.
class FakeDialogMap : public IDialogMap {
public:
    // Adding an id twice returns the first hero unchanged. References stay valid as more heroes
    // are added, because map entries do not move.
    FakeMapHero& addHero(const std::string& id) { return heroes.try_emplace(id, id, trace).first->second; }
    IDialogMapHero* getVisibleHero(const std::string& id) override {
        const auto found = heroes.find(id);
        return found == heroes.end() ? nullptr : &found->second;
    }
    void heroAction(const SerTaskAction& step, CallbackSuccess done) override {
        trace.push_back(step.heroId() + " acts " + step.actionId());
        // The callback is kept and not called, which leaves the dialogue waiting on this step.
        pendingActions.push_back(std::move(done));
    }
    void rotateTo(const SerTaskAction& step, CallbackSuccess done) override {
        trace.push_back(step.heroId() + " rotate step");
        done(true);
    }
    SerTaskPtr getTaskById(std::int32_t id) const override {
        const auto found = tasks.find(id);
        return found == tasks.end() ? nullptr : found->second;
    }
    std::string taskIconSprite(const SerTask& task) const override { return "task_icons/" + task.icon(); }
    // Ends the oldest waiting hero action.
    void finishAction() {
        if (pendingActions.empty()) return;
        CallbackSuccess done = std::move(pendingActions.front());
        // The callback leaves the queue before it runs, since it may start the next hero action
        // and add to the same queue.
        pendingActions.erase(pendingActions.begin());
        done(true);
    }

    std::map<std::string, FakeMapHero> heroes;
    std::map<std::int32_t, SerTaskPtr> tasks;
    std::vector<std::string> trace;
    std::vector<CallbackSuccess> pendingActions;
};

}  // namespace bw::test
