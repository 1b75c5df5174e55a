/*
 * Wraps a shared JSON array node and reads its elements as typed values. The constructors
 * guarantee that root_ is an array node, which lets the other methods use it unchecked. Most
 * element getters go through slot, which settles the index rules in one place, and the list and
 * dictionary readers loop over those getters through member pointers. Copies of a JSONArray share
 * the node, so an element added through one shows in the others.
 */
#include "core/json/json_array.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/json/json_conversion.h"
#include "core/json/json_parsing.h"
#include "platform/engine/log.h"

namespace bw {
namespace {

// The getters passed in decide how bad entries behave: getInt turns an unconvertible key or value
// into 0, whereas getLong, getFloat and getString throw and so abandon the whole dictionary.
template <class Key, class Value>
std::map<Key, Value> readPairs(const std::optional<JSONArray>& arr, Key (JSONArray::*readKey)(int) const,
                               Value (JSONArray::*readValue)(int) const) {
    std::map<Key, Value> dictionary;
    if (!arr) return dictionary;
    for (int i = 0; i < arr->Count(); ++i) {
        const auto pair = arr->getArray(i);
        if (!pair || pair->Count() < 2) continue;
        // A later pair replaces an earlier one: [["a",1],["a",2]] reads as a = 2. A third element
        // would be ignored.
        dictionary.insert_or_assign(((*pair).*readKey)(0), ((*pair).*readValue)(1));
    }
    return dictionary;
}

// The result has one value per element, so positions match the array even where an element is
// null; a getter that throws ends the read with no list at all.
template <class Value>
std::vector<Value> readEach(const std::optional<JSONArray>& arr, Value (JSONArray::*readValue)(int) const) {
    std::vector<Value> values;
    if (!arr) return values;
    values.reserve(static_cast<std::size_t>(arr->Count()));
    for (int i = 0; i < arr->Count(); ++i) values.push_back(((*arr).*readValue)(i));
    return values;
}

template <class Value>
JSONArray arrayOf(const std::vector<Value>& values) {
    std::vector<json::NodePtr> nodes;
    nodes.reserve(values.size());
    for (const Value& value : values) nodes.push_back(json::toNode(value));
    return JSONArray::toArraySimple(nodes);
}

}  // namespace

JSONArray::JSONArray() : root_(json::Node::makeArray()) {}

JSONArray::JSONArray(std::optional<std::string_view> json) {
    if (json && !json->empty()) {
        json::NodePtr parsed = json_parsing::parseOrLog(*json);
        if (parsed && parsed->asArray()) {
            root_ = std::move(parsed);
        } else if (parsed) {
            // Valid JSON of the wrong kind is reported here; text that yields no node has been
            // through parseOrLog and gets no second message.
            json_parsing::logFailure("Trying to parse Object as array");
        }
    }
    // Covers absent, empty and rejected text alike, so root_ is never null after construction.
    if (!root_) root_ = json::Node::makeArray();
}

JSONArray::JSONArray(json::NodePtr node) : root_(std::move(node)) {
    if (!root_ || !root_->asArray()) throw std::invalid_argument("JSONArray needs an array node");
}

int JSONArray::Count() const {
    return static_cast<int>(elements().size());
}

// The pointer leads into the array's own storage, so use it before anything is appended. A
// non-null slot may still hold a null node, which is how JSON null differs from an index past the
// end.
const json::NodePtr* JSONArray::slot(int index) const {
    if (index < 0) throw std::out_of_range(fmt::format("JSON array index {} is below 0", index));
    return index < Count() ? &elements()[static_cast<std::size_t>(index)] : nullptr;
}

const json::Node* JSONArray::element(int index) const {
    const json::NodePtr* found = slot(index);
    return found ? found->get() : nullptr;
}

std::int32_t JSONArray::getInt(int index) const {
    // The range is checked here instead of through slot, because slot throws below 0 and this
    // getter must return 0.
    if (index < 0 || index >= Count()) return 0;
    const json::Node* node = elements()[static_cast<std::size_t>(index)].get();
    return node ? json_conversion::toInt(*node).value_or(0) : 0;
}

std::int64_t JSONArray::getLong(int index) const {
    const json::Node* node = element(index);
    // Only a missing or null element gives 0; one that is present but does not convert throws,
    // unlike in getInt.
    return node ? json_conversion::orThrow(json_conversion::toLong(*node), *node, "Int64") : 0;
}

float JSONArray::getFloat(int index) const {
    const json::Node* node = element(index);
    return node ? json_conversion::orThrow(json_conversion::toFloat(*node), *node, "Single") : 0.0f;
}

std::string JSONArray::getString(int index) const {
    const json::Node* node = element(index);
    return node ? json_conversion::orThrow(json_conversion::toText(*node), *node, "String") : std::string();
}

std::optional<JSONObject> JSONArray::getObject(int index) const {
    const json::NodePtr* found = slot(index);
    // The shared pointer itself is passed on, not the bare node, so the returned object shares
    // ownership of the element.
    return found ? JSONType::toObject(*found) : std::nullopt;
}

std::optional<JSONArray> JSONArray::getArray(int index) const {
    const json::NodePtr* found = slot(index);
    return found ? JSONType::toArray(*found) : std::nullopt;
}

JSONObject JSONArray::objectForRecord(int index) const {
    // The empty object stands in for the bad element, so a list of records keeps the array's
    // length and order.
    if (auto object = getObject(index)) return *object;
    engine::Log::error(fmt::format("JSON array element {} is not an object; its record reads as empty", index));
    return JSONObject();
}

void JSONArray::Add(const JSONObject& obj) {
    // The node is shared, so later changes to the object show inside this array too.
    append(obj.root());
}

JsonEnumerable<std::int32_t> JSONArray::getIntEnumerator() const {
    // Both lambdas hold their own copy of this JSONArray, which keeps the node alive after this
    // object is gone. The count is read at each call, so it includes elements added later.
    return {[array = *this](int i) { return array.getInt(i); }, [array = *this] { return array.Count(); }};
}

JsonEnumerable<std::optional<JSONObject>> JSONArray::getObjectEnumerator() const {
    return {[array = *this](int i) { return array.getObject(i); }, [array = *this] { return array.Count(); }};
}

JsonEnumerable<std::optional<JSONArray>> JSONArray::getArrayEnumerator() const {
    return {[array = *this](int i) { return array.getArray(i); }, [array = *this] { return array.Count(); }};
}

std::vector<std::int32_t> JSONArray::readInt(const std::optional<JSONArray>& arr) {
    return readEach(arr, &JSONArray::getInt);
}

std::vector<std::int64_t> JSONArray::readLong(const std::optional<JSONArray>& arr) {
    return readEach(arr, &JSONArray::getLong);
}

std::vector<std::string> JSONArray::readString(const std::optional<JSONArray>& arr) {
    return readEach(arr, &JSONArray::getString);
}

JSONArray JSONArray::toArray(const std::vector<std::string>& texts) {
    return arrayOf(texts);
}

JSONArray JSONArray::toArray(const std::vector<std::int32_t>& ints) {
    return arrayOf(ints);
}

JSONArray JSONArray::toArrayLong(const std::vector<std::int64_t>& longs) {
    return arrayOf(longs);
}

JSONArray JSONArray::toArraySimple(const std::vector<json::NodePtr>& nodes) {
    JSONArray array;
    // Only the pointers are copied into the new array; the nodes stay shared with the caller.
    array.root_->asArray()->assign(nodes.begin(), nodes.end());
    return array;
}

std::map<std::string, std::string> JSONArray::readDictionaryFromStrings(const std::optional<JSONArray>& arr) {
    return readPairs(arr, &JSONArray::getString, &JSONArray::getString);
}

std::map<std::string, std::int32_t> JSONArray::readDictionaryFromStringsInts(const std::optional<JSONArray>& arr) {
    return readPairs(arr, &JSONArray::getString, &JSONArray::getInt);
}

std::map<std::string, float> JSONArray::readDictionaryFromStringsFloats(const std::optional<JSONArray>& arr) {
    return readPairs(arr, &JSONArray::getString, &JSONArray::getFloat);
}

std::map<std::int32_t, std::int32_t> JSONArray::readDictionaryFromInts(const std::optional<JSONArray>& arr) {
    return readPairs(arr, &JSONArray::getInt, &JSONArray::getInt);
}

std::map<std::int32_t, std::vector<std::int32_t>> JSONArray::readDictionaryFromIntPairList(
    const std::optional<JSONArray>& arr) {
    std::map<std::int32_t, std::vector<std::int32_t>> dictionary;
    if (!arr) return dictionary;
    for (int i = 0; i < arr->Count(); ++i) {
        const auto pair = arr->getArray(i);
        // Stricter than readPairs: [1,5,6] is skipped here, not cut to its first two elements.
        if (!pair || pair->Count() != 2) continue;
        // Repeated keys collect their values in array order: [[1,5],[2,9],[1,7]] gives 1 the list
        // 5, 7 and 2 the list 9.
        dictionary[pair->getInt(0)].push_back(pair->getInt(1));
    }
    return dictionary;
}

std::string JSONArray::ToString() const {
    return json::print(root_);
}

}  // namespace bw
