#pragma once

#include "core/storage/key_value_reader.h"
#include "core/time/backend_time.h"

namespace bw {

// A cached stored time: read and written through BackendTimeExtensions; rewritten only when the server-clock
// value changes.
class KeyValueReaderBackendTime : public KeyValueReader<BackendTime> {
public:
    using KeyValueReader<BackendTime>::KeyValueReader;

protected:
    BackendTime read(const std::string& key) override;
    void write(const std::string& key, const BackendTime& value) override;
    bool shouldRewrite(const BackendTime& a, const BackendTime& b) override;
};

}  // namespace bw
