/*
 * Copies each log line into lines_ through a sink registered for the object's lifetime, with
 * standard error off meanwhile. The sink captures this, so the destructor must remove it before
 * lines_ goes away.
 */
#include "log_capture.h"

namespace bw::crypto::testing {

LogCapture::LogCapture() {
    engine::Log::setStderrEnabled(false);
    sinkId_ = engine::Log::addSink([this](engine::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    engine::Log::removeSink(sinkId_);
    engine::Log::setStderrEnabled(true);
}

bool LogCapture::holdsOneException(std::string_view prefix) const {
    return lines_.size() == 1 && lines_.front().level == engine::LogLevel::Exception &&
           lines_.front().text.starts_with(prefix);
}

}  // namespace bw::crypto::testing
