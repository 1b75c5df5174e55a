#pragma once

#include "platform/engine/log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bw::testing {

// Records every log line written while it lives (from any thread) and keeps them off standard error.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Lines that contain the text.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }
    std::vector<std::string> lines() const;
    void clear();

private:
    int sinkId_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace bw::testing
