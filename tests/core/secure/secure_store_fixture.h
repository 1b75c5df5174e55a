/*
 * Gives the tests of the enciphered store a known starting state and a view of what lies beneath
 * it. The constructor sets up preferences, suffixes, prefix and device key before a test body
 * runs. The static helpers turn a record name into its stored entry name and read or replace the
 * raw text there, going around enciphering.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "platform/engine/component.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "support/engine_fixture.h"

namespace bw::test {

// The key and suffixes are fixed so that tests can work out the expected entry names and pass
// phrases themselves.
inline constexpr std::string_view kDeviceKey = "device-1";
inline constexpr std::string_view kNameSuffix = "Nmsfx";
inline constexpr std::string_view kPassSuffix = "Pssf";

// A small record of the kind the game stores.
struct SaleState : JSONSupport {
    std::int32_t level = 0;
    std::string name;

    SaleState() = default;
    SaleState(std::int32_t level, std::string name) : level(level), name(std::move(name)) {}

    JSONObject toJSON() const override {
        JSONObject obj;
        obj.set("level", level);
        obj.set("name", name);
        return obj;
    }
    void fromJSON(const JSONObject& obj) override {
        level = obj.getInt("level");
        name = obj.getString("name").value_or("");
    }
    friend bool operator==(const SaleState& a, const SaleState& b) { return a.level == b.level && a.name == b.name; }
};

// A record whose JSON text has exactly `length` characters.
inline SaleState saleWithJsonLength(std::size_t length) {
    SaleState sale(1, "");
    // With an empty name the JSON is {"level":1,"name":""}, 21 characters, so a length of 5000
    // takes 4979 letters. The letter n needs no escaping and adds exactly one character. The
    // length must be at least 21, since the unsigned subtraction would wrap below that.
    sale.name.assign(length - sale.toJSON().ToString().size(), 'n');
    return sale;
}

// Hosts the routines a test starts.
class RoutineHost : public engine::Component {};

// A fresh engine and an empty in-memory preferences store with the product prefix; the store keyed by
// kDeviceKey with test suffixes.
class SecureStoreFixture : public EngineFixture {
protected:
    SecureStoreFixture() {
        engine::Preferences::setCurrent(nullptr);
        engine::Settings::set("store.nameSuffix", std::string(kNameSuffix));
        engine::Settings::set("store.passSuffix", std::string(kPassSuffix));
        KeyValue::setPrefix("bellwick");
        SecuredKeyValue::init(kDeviceKey);
    }

    // Two steps: the record name is hashed together with the key and suffix, then the prefix is
    // put in front.
    static std::string storedName(std::string_view record) {
        return KeyValue::storedName(SecuredKeyValue::getStorageKey(record));
    }
    static bool hasEntry(std::string_view record) { return engine::Preferences::current().hasKey(storedName(record)); }
    static std::string entry(std::string_view record) {
        return engine::Preferences::current().getString(storedName(record));
    }
    // Stores the text as given, which lets a test plant damaged content under a valid entry name.
    static void setEntry(std::string_view record, std::string_view text) {
        engine::Preferences::current().setString(storedName(record), text);
    }
};

}  // namespace bw::test
