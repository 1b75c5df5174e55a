/*
 * Connects the cached reader to the stored form of times. Change is judged on the server clock, so
 * a device-mode and a server-mode value of the same moment cause no rewrite.
 */
#include "core/time/key_value_reader_backend_time.h"

#include "core/time/backend_time_extensions.h"

namespace bw {

BackendTime KeyValueReaderBackendTime::read(const std::string& key) {
    return BackendTimeExtensions::readTime(key);
}

void KeyValueReaderBackendTime::write(const std::string& key, const BackendTime& value) {
    BackendTimeExtensions::writeTime(key, value);
}

bool KeyValueReaderBackendTime::shouldRewrite(const BackendTime& a, const BackendTime& b) {
    return a.asBackendTime() != b.asBackendTime();
}

}  // namespace bw
