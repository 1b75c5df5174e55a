/*
 * Provides two small records, one nesting a list of the other, for the JSON tests. Each toJSON
 * starts from the base object and sets its keys in a fixed order, which the tests compare as exact
 * text; fromJSON reads the same keys back.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_extensions.h"
#include "core/json/json_object.h"

namespace bw::test {

struct SampleCell : JSONSupport {
    std::int32_t item = 0;
    std::int64_t since = 0;

    // Declared because the other constructor suppresses the implicit one, and absent records read
    // as SampleCell().
    SampleCell() = default;
    SampleCell(std::int32_t itemId, std::int64_t sinceMs) : item(itemId), since(sinceMs) {}

    JSONObject toJSON() const override {
        JSONObject obj = JSONSupport::toJSON();
        obj.set("item", item);
        obj.set("since", since);
        return obj;
    }
    // Missing keys overwrite fields with zero, so no earlier value survives. A since of the wrong
    // kind raises, while a bad item reads as 0.
    void fromJSON(const JSONObject& obj) override {
        item = obj.getInt("item");
        since = obj.getLong("since");
    }
    friend bool operator==(const SampleCell& a, const SampleCell& b) { return a.item == b.item && a.since == b.since; }
};

struct SampleBoard : JSONSupport {
    std::string name;
    float speed = 0.0f;
    bool locked = false;
    std::vector<SampleCell> cells;
    Guid revision;

    JSONObject toJSON() const override {
        JSONObject obj = JSONSupport::toJSON();
        obj.set("name", name);
        obj.set("speed", speed);
        obj.set("locked", locked);
        obj.set("cells", cells);
        JsonExtensions::set(obj, "revision", revision);
        return obj;
    }
    void fromJSON(const JSONObject& obj) override {
        // getString gives std::nullopt for a missing or null name, which becomes empty text here.
        name = obj.getString("name").value_or("");
        speed = obj.getFloat("speed");
        locked = obj.getBool("locked");
        cells = JsonExtensions::readArray<SampleCell>(obj, "cells");
        revision = JsonExtensions::getGuid(obj, "revision");
    }
    // Speed is compared exactly, which works because stored floats read back unchanged.
    friend bool operator==(const SampleBoard& a, const SampleBoard& b) {
        return a.name == b.name && a.speed == b.speed && a.locked == b.locked && a.cells == b.cells &&
               a.revision == b.revision;
    }
};

}  // namespace bw::test
