#include "stop_signals.h"

namespace bw::app {

namespace {

// The signal that asked for the stop, 0 before one came; written by the handler only.
volatile std::sig_atomic_t receivedSignal = 0;

extern "C" void onStopSignal(int signal) {
    if (receivedSignal != 0) {
        // The second request: the default action, at once.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    receivedSignal = signal;
}

}  // namespace

StopSignals::StopSignals(engine::Engine& engine) : engine_(engine) {
    receivedSignal = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted waits (a frame's rest, a read) resume; the frame loop sees the request at the next frame.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
    hook_ = engine_.addPhaseHook(engine::FramePhase::Input, [this] { check(); });
}

StopSignals::~StopSignals() {
    engine_.removePhaseHook(hook_);
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

std::optional<std::string_view> StopSignals::stoppedBy() const {
    switch (receivedSignal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        default:
            return std::nullopt;
    }
}

void StopSignals::check() {
    if (receivedSignal != 0) engine_.quit();
}

}  // namespace bw::app
