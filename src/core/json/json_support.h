#pragma once

#include <concepts>

namespace bw {

class JSONObject;

// Reading half of the record contract.
class IJsonSupportRead {
public:
    virtual ~IJsonSupportRead() = default;
    // Fills this record from the object.
    virtual void fromJSON(const JSONObject& obj) = 0;
};

// Writing half of the record contract.
class IJsonSupportWrite {
public:
    virtual ~IJsonSupportWrite() = default;
    // A new object that holds this record.
    virtual JSONObject toJSON() const = 0;
};

class IJsonSupport : public IJsonSupportRead, public IJsonSupportWrite {};

// Base of records that read and write their own JSON; subclasses override both halves.
class JSONSupport : public IJsonSupport {
public:
    // A new empty object, for a subclass to fill.
    JSONObject toJSON() const override;
    // Reads nothing.
    void fromJSON(const JSONObject& obj) override;
};

template <class T>
concept JsonReadableRecord = std::derived_from<T, IJsonSupportRead> && std::default_initializable<T>;

template <class T>
concept JsonWritableRecord = std::derived_from<T, IJsonSupportWrite>;

}  // namespace bw
