#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace bw {

// A cached accessor of one stored key: the first read goes to storage, later reads answer the cached value;
// a write goes to storage only when shouldRewrite says the value differs. A writer elsewhere that bypasses
// the accessor is seen only after refresh(). Main thread only.
template <class T>
class KeyValueReader {
public:
    explicit KeyValueReader(std::string key) : key_(std::move(key)) {}
    virtual ~KeyValueReader() = default;
    KeyValueReader(const KeyValueReader&) = delete;
    KeyValueReader& operator=(const KeyValueReader&) = delete;

    const T& value() {
        if (!isReadMade_) {
            currentValue_ = read(key_);
            isReadMade_ = true;
        }
        return currentValue_;
    }

    void setValue(T newValue) {
        if (!shouldRewrite(value(), newValue)) return;
        currentValue_ = std::move(newValue);
        write(key_, currentValue_);
    }

    // The next read goes to storage again.
    void refresh() { isReadMade_ = false; }

protected:
    virtual T read(const std::string& key) = 0;
    virtual void write(const std::string& key, const T& value) = 0;
    virtual bool shouldRewrite(const T& a, const T& b) { return !(a == b); }

    bool isReadMade_ = false;
    T currentValue_{};
    // As given to the constructor; the kind decides whether the product prefix is added.
    std::string key_;
};

// Prefixed keys through KeyValue: false, 0 and the empty text when absent.
class KeyValueReaderBool : public KeyValueReader<bool> {
public:
    using KeyValueReader::KeyValueReader;

protected:
    bool read(const std::string& key) override;
    void write(const std::string& key, const bool& value) override;
};

class KeyValueReaderInt : public KeyValueReader<std::int32_t> {
public:
    using KeyValueReader::KeyValueReader;

protected:
    std::int32_t read(const std::string& key) override;
    void write(const std::string& key, const std::int32_t& value) override;
};

class KeyValueReaderLong : public KeyValueReader<std::int64_t> {
public:
    using KeyValueReader::KeyValueReader;

protected:
    std::int64_t read(const std::string& key) override;
    void write(const std::string& key, const std::int64_t& value) override;
};

class KeyValueReaderString : public KeyValueReader<std::string> {
public:
    using KeyValueReader::KeyValueReader;

protected:
    std::string read(const std::string& key) override;
    void write(const std::string& key, const std::string& value) override;
};

// A developer switch: a raw preference integer under the bare key (no prefix), true when above 0. The shipped
// build ignores stored switches and reads false.
class GameTestReaderBool : public KeyValueReader<bool> {
public:
    using KeyValueReader::KeyValueReader;

protected:
    bool read(const std::string& key) override;
    void write(const std::string& key, const bool& value) override;
};

}  // namespace bw
