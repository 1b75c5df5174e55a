/*
 * Turns a SkeletonDataAsset into JSON text and back. toStoredText walks the records from the root
 * through armatures down to bones, slots, animations and skins, builds a node tree and prints it
 * at the end; fromStoredText parses the text and walks the same nesting. The helpers before them
 * write and read the lists both use, so a key, a fixed length or an element type changed on one
 * side has to change on the other as well. Malformed structure found while reading ends in a
 * std::runtime_error, so the caller gets a whole asset or none.
 */
#include <stdexcept>

#include "platform/anim/runtime/json_fields.h"
#include "platform/anim/skeleton_data_asset.h"
#include "platform/json/parser.h"
#include "platform/json/printer.h"

// The stored form of skeleton data records: one JSON object, keys named as the records' fields.
namespace bw::anim {

namespace {

using json::Node;
using json::NodePtr;
namespace f = rt::fields;

// Whole values are stored as integers and the rest as floats: 24.0 becomes the integer 24, while
// 0.5 stays a float. The split matters for large indices, since a float cannot hold 16777217 but
// the integer form can. Fractions lose nothing the records had as long as the fields passed in are
// floats or integers.
NodePtr num(double value) {
    return Node::makeNumber(value == static_cast<double>(static_cast<std::int64_t>(value))
                                ? json::Number::fromInt(static_cast<std::int64_t>(value))
                                : json::Number::fromFloat(static_cast<float>(value)));
}
// Works for vectors and fixed arrays alike, because it only iterates. Every element passes through
// double, which represents all 32-bit integers and floats exactly; a bool turns into 0 or 1.
template <typename Range>
NodePtr numbers(const Range& values) {
    NodePtr array = Node::makeArray();
    for (const auto value : values) array->asArray()->push_back(num(static_cast<double>(value)));
    return array;
}
NodePtr texts(const std::vector<std::string>& values) {
    NodePtr array = Node::makeArray();
    for (const std::string& value : values) array->asArray()->push_back(Node::makeString(value));
    return array;
}
// The callback fills a fresh object for each item, and the array keeps the order of the items.
// Order has to survive, because records refer to one another by position, as parentIndex does.
template <typename T, typename Write>
NodePtr objects(const std::vector<T>& items, Write write) {
    NodePtr array = Node::makeArray();
    for (const T& item : items) {
        NodePtr object = Node::makeObject();
        write(*object->asObject(), item);
        array->asArray()->push_back(object);
    }
    return array;
}

// Reads a list written by numbers(). Each element comes in as a double and is cast to T, so a
// fraction read into an integer type is cut toward zero: 2.7 becomes 2.
template <typename T>
std::vector<T> readNumbers(const Node& node, const char* key) {
    std::vector<T> out;
    for (const NodePtr& value : f::list(node, key)) {
        const json::Number* n = value ? value->asNumber() : nullptr;
        // A null entry and an entry of another type are refused alike. Skipping one instead would
        // shift all later elements, and offsets into these arrays would then point at the wrong
        // values.
        if (!n) throw std::runtime_error(std::string("a stored list holds a non-number: ") + key);
        out.push_back(static_cast<T>(n->toDouble()));
    }
    return out;
}
// For fields whose length is part of their type. The count is compared before copying, so the copy
// cannot run past the array: five numbers for a four-element field throw, and so do three, rather
// than leaving a zero at the end.
template <typename T, std::size_t N>
std::array<T, N> readFixed(const Node& node, const char* key) {
    const std::vector<T> values = readNumbers<T>(node, key);
    if (values.size() != N) throw std::runtime_error(std::string("a stored list has the wrong length: ") + key);
    std::array<T, N> out{};
    std::copy(values.begin(), values.end(), out.begin());
    return out;
}
// Counterpart of objects(): calls read once per element and collects the results in stored order.
// The callback may assume it gets an object, since null and other node types are rejected before
// it runs. Calls nest, and an exception from an inner level passes through all outer ones.
template <typename T, typename Read>
std::vector<T> readObjects(const Node& node, const char* key, Read read) {
    std::vector<T> out;
    for (const NodePtr& item : f::list(node, key)) {
        if (!item || !item->asObject())
            throw std::runtime_error(std::string("a stored record is not an object: ") + key);
        out.push_back(read(*item));
    }
    return out;
}

// Each entry holds a key and a list of integer triples. A triple is stored as a bare array, so an
// entry with two timelines has a list of the form [[1, 2, 3], [4, 5, 6]].
NodePtr timelineEntries(const std::vector<AnimationDataAsset::TimelineDataEntry>& entries) {
    return objects(entries, [](json::Object& o, const AnimationDataAsset::TimelineDataEntry& e) {
        o.set("key", Node::makeString(e.key));
        NodePtr list = Node::makeArray();
        for (const auto& t : e.list) list->asArray()->push_back(numbers(t));
        o.set("list", list);
    });
}
// Undoes timelineEntries. The inner lists are arrays and not objects, so readObjects handles the
// entries only and the triples are unpacked by hand.
std::vector<AnimationDataAsset::TimelineDataEntry> readTimelineEntries(const Node& node, const char* key) {
    return readObjects<AnimationDataAsset::TimelineDataEntry>(node, key, [](const Node& e) {
        AnimationDataAsset::TimelineDataEntry entry;
        entry.key = f::text(e, "key");
        for (const NodePtr& t : f::list(e, "list")) {
            // The size test comes before the three indexed reads that follow, so positions 0 to 2
            // exist. A pair or a quadruple throws.
            if (!t || !t->asArray() || t->asArray()->size() != 3) throw std::runtime_error("a stored timeline is bad");
            entry.list.push_back({static_cast<int>(f::realAt(*t->asArray(), 0)),
                                  static_cast<int>(f::realAt(*t->asArray(), 1)),
                                  static_cast<int>(f::realAt(*t->asArray(), 2))});
        }
        return entry;
    });
}

}  // namespace

// Field order and nesting follow the record types. The lambdas capture nothing; each sees just the
// object it fills and the record it copies from, which keeps one level from writing into another.
std::string SkeletonDataAsset::toStoredText() const {
    NodePtr root = Node::makeObject();
    // This refers into the object owned by root, so root has to stay alive for all the set calls
    // below.
    json::Object& o = *root->asObject();
    o.set("name", Node::makeString(name));
    o.set("version", Node::makeString(version));
    o.set("frameRate", num(frameRate));
    o.set("intArray", numbers(intArray));
    o.set("floatArray", numbers(floatArray));
    o.set("frameIntArray", numbers(frameIntArray));
    o.set("frameFloatArray", numbers(frameFloatArray));
    o.set("frameArray", numbers(frameArray));
    o.set("timelineArray", numbers(timelineArray));
    o.set("frameIndices", numbers(frameIndices));
    o.set("armatures", objects(armatures, [](json::Object& a, const ArmatureDataAsset& r) {
              a.set("frameRate", num(r.frameRate));
              a.set("scale", num(r.scale));
              a.set("name", Node::makeString(r.name));
              a.set("canvas", numbers(r.canvas));
              a.set("defaultAnimation", Node::makeString(r.defaultAnimation));
              a.set("defaultSkin", Node::makeString(r.defaultSkin));
              a.set("sortedBones", objects(r.sortedBones, [](json::Object& b, const BoneDataAsset& x) {
                        b.set("name", Node::makeString(x.name));
                        // The flags are stored as numbers, 1 for true and 0 for false; the reader
                        // turns them back by comparing with zero.
                        b.set("inherit", numbers(x.inherit));
                        b.set("length", num(x.length));
                        b.set("transform", numbers(x.transform));
                        b.set("parentIndex", num(x.parentIndex));
                    }));
              a.set("sortedSlots", objects(r.sortedSlots, [](json::Object& s, const SlotDataAsset& x) {
                        s.set("name", Node::makeString(x.name));
                        s.set("intValues", numbers(x.intValues));
                        s.set("colorMultiplier", numbers(x.colorMultiplier));
                        s.set("parentIndex", num(x.parentIndex));
                    }));
              a.set("animations", objects(r.animations, [](json::Object& n, const AnimationDataAsset& x) {
                        n.set("name", Node::makeString(x.name));
                        n.set("boneTimelines", timelineEntries(x.boneTimelines));
                        n.set("slotTimelines", timelineEntries(x.slotTimelines));
                        n.set("constraintTimelines", timelineEntries(x.constraintTimelines));
                        // There is no separate key for the flag: the presence of the timeline's
                        // key stands for it. Writing the array regardless would make the flag come
                        // back as true after loading.
                        if (x.hasActionTimeline) n.set("actionTimeline", numbers(x.actionTimeline));
                        if (x.hasZOrderTimeline) n.set("zOrderTimeline", numbers(x.zOrderTimeline));
                        n.set("uintValue", numbers(x.uintValue));
                        n.set("floatValues", numbers(x.floatValues));
                    }));
              a.set("skins", objects(r.skins, [](json::Object& s, const SkinDataAsset& x) {
                        s.set("name", Node::makeString(x.name));
                        s.set("displays",
                              objects(x.displays, [](json::Object& e, const SkinDataAsset::DisplayDataEntry& d) {
                                  e.set("key", Node::makeString(d.key));
                                  // Displays are the deepest level, reached through skin, display
                                  // entry and list. Their four lists vary in length, so they are
                                  // read back without a length check, unlike the fixed arrays of
                                  // bones and slots.
                                  e.set("list", objects(d.list, [](json::Object& v, const DisplayDataAsset& y) {
                                            v.set("weightDataBonesIds", numbers(y.weightDataBonesIds));
                                            v.set("intValues", numbers(y.intValues));
                                            v.set("floatValues", numbers(y.floatValues));
                                            v.set("stringValues", texts(y.stringValues));
                                        }));
                              }));
                    }));
          }));
    return json::print(root);
}

// Parses first and then fills the asset from the root down. The asset is a local until the last
// line, so a throw at any depth discards what was read so far. Callers need to be ready for
// std::runtime_error.
SkeletonDataAsset SkeletonDataAsset::fromStoredText(std::string_view text) {
    const json::ParseResult parsed = json::parse(text);
    // Valid JSON is not enough: the text [] parses, but its root is an array and is refused here,
    // because everything below looks up keys on the root.
    if (!parsed.ok() || !parsed.root || !parsed.root->asObject())
        throw std::runtime_error("stored skeleton data is not a JSON object");
    const Node& root = *parsed.root;
    SkeletonDataAsset asset;
    asset.name = f::text(root, "name");
    asset.version = f::text(root, "version");
    asset.frameRate = static_cast<unsigned>(f::whole(root, "frameRate", 24));
    // The element types have to match those of the asset's fields. The 16-bit arrays hold counts,
    // indices and packed offsets that the slots later read by position.
    asset.intArray = readNumbers<std::int16_t>(root, "intArray");
    asset.floatArray = readNumbers<float>(root, "floatArray");
    asset.frameIntArray = readNumbers<std::int16_t>(root, "frameIntArray");
    asset.frameFloatArray = readNumbers<float>(root, "frameFloatArray");
    asset.frameArray = readNumbers<std::int16_t>(root, "frameArray");
    asset.timelineArray = readNumbers<std::uint16_t>(root, "timelineArray");
    asset.frameIndices = readNumbers<unsigned>(root, "frameIndices");
    asset.armatures = readObjects<ArmatureDataAsset>(root, "armatures", [](const Node& a) {
        ArmatureDataAsset r;
        r.frameRate = static_cast<unsigned>(f::whole(a, "frameRate", 24));
        r.scale = f::real(a, "scale", 1.0f);
        r.name = f::text(a, "name");
        r.canvas = readFixed<float, 4>(a, "canvas");
        r.defaultAnimation = f::text(a, "defaultAnimation");
        r.defaultSkin = f::text(a, "defaultSkin");
        r.sortedBones = readObjects<BoneDataAsset>(a, "sortedBones", [](const Node& b) {
            BoneDataAsset x;
            x.name = f::text(b, "name");
            // Read as integers and then compared with zero, so 1, 0, 1, 1 gives true, false, true,
            // true, and any other nonzero number counts as true too.
            const auto inherit = readFixed<int, 4>(b, "inherit");
            for (std::size_t i = 0; i < 4; ++i) x.inherit[i] = inherit[i] != 0;
            x.length = f::real(b, "length");
            x.transform = readFixed<float, 6>(b, "transform");
            x.parentIndex = f::whole(b, "parentIndex", -1);
            return x;
        });
        r.sortedSlots = readObjects<SlotDataAsset>(a, "sortedSlots", [](const Node& s) {
            SlotDataAsset x;
            x.name = f::text(s, "name");
            x.intValues = readFixed<int, 7>(s, "intValues");
            x.colorMultiplier = readFixed<float, 4>(s, "colorMultiplier");
            x.parentIndex = f::whole(s, "parentIndex", -1);
            return x;
        });
        r.animations = readObjects<AnimationDataAsset>(a, "animations", [](const Node& n) {
            AnimationDataAsset x;
            x.name = f::text(n, "name");
            x.boneTimelines = readTimelineEntries(n, "boneTimelines");
            x.slotTimelines = readTimelineEntries(n, "slotTimelines");
            x.constraintTimelines = readTimelineEntries(n, "constraintTimelines");
            // Restores the flag from the key's presence. Once the key is there, its value must be
            // exactly three numbers, or the whole load fails.
            x.hasActionTimeline = f::member(n, "actionTimeline") != nullptr;
            if (x.hasActionTimeline) x.actionTimeline = readFixed<int, 3>(n, "actionTimeline");
            x.hasZOrderTimeline = f::member(n, "zOrderTimeline") != nullptr;
            if (x.hasZOrderTimeline) x.zOrderTimeline = readFixed<int, 3>(n, "zOrderTimeline");
            x.uintValue = readFixed<unsigned, 5>(n, "uintValue");
            x.floatValues = readFixed<float, 3>(n, "floatValues");
            return x;
        });
        r.skins = readObjects<SkinDataAsset>(a, "skins", [](const Node& s) {
            SkinDataAsset x;
            x.name = f::text(s, "name");
            x.displays = readObjects<SkinDataAsset::DisplayDataEntry>(s, "displays", [](const Node& e) {
                SkinDataAsset::DisplayDataEntry entry;
                entry.key = f::text(e, "key");
                entry.list = readObjects<DisplayDataAsset>(e, "list", [](const Node& v) {
                    DisplayDataAsset y;
                    y.weightDataBonesIds = readNumbers<int>(v, "weightDataBonesIds");
                    y.intValues = readNumbers<int>(v, "intValues");
                    y.floatValues = readNumbers<float>(v, "floatValues");
                    // Unlike the number lists, an entry that is null or no string is kept as an
                    // empty string. The positions of the others stay put: "a", null, "b" is read
                    // as "a", "", "b".
                    for (const NodePtr& t : f::list(v, "stringValues"))
                        y.stringValues.push_back(t && t->asString() ? std::string(*t->asString()) : std::string());
                    return y;
                });
                return entry;
            });
            return x;
        });
        return r;
    });
    return asset;
}

}  // namespace bw::anim
