/*
 * Turns the engine callbacks of one component into strings in a vector owned by the test, so that
 * several recorders sharing it show the order of callbacks across objects.
 */
#pragma once

#include "platform/engine/component.h"

#include <string>
#include <vector>

namespace bw::test {

// Writes "<tag>.<callback>" into a shared trace for every lifecycle callback.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { note("quit"); }

    void note(const std::string& what) { trace_.push_back(tag_ + "." + what); }

    // A reference, not a copy: the vector must live as long as callbacks can still arrive,
    // onDestroy included.
    std::vector<std::string>& trace_;
    std::string tag_;
};

}  // namespace bw::test
