/*
 * Builds skeleton data from an export tree, whether it came from text, bytes or a ready-made tree.
 * The parser goes through one armature at a time, in an order where bones come first because
 * slots, mesh weights and animations refer to them. Named objects end up in the armature's maps
 * and lists, while mesh and key data are appended to number arrays shared by the whole skeleton
 * and found again by offsets taken just before the append. Those arrays only grow during parsing,
 * so a recorded offset stays good. Malformed input that is detected throws, and the half-built
 * data is released with its owner.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/anim/runtime/export_format.h"
#include "platform/anim/runtime/json_fields.h"
#include "platform/json/parser.h"

namespace bw::anim::rt {

// A linear search by address. The result is the position in sortedBones, the same numbering that
// mesh weights use, or -1 for a bone that is not in this armature.
int ArmatureData::boneIndex(const BoneData* bone) const {
    for (std::size_t i = 0; i < sortedBones.size(); ++i)
        if (sortedBones[i].get() == bone) return static_cast<int>(i);
    return -1;
}

namespace {

using json::Node;
namespace f = fields;

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// Returns x, y, skew, rotation, scaleX, scaleY in that order. Only x and y take the scale, and the
// two angles go from degrees to radians, so a rotation of 90 becomes about 1.571. Without a node
// the result is the identity: zeros with both scales at 1.
std::array<float, 6> readTransform(const Node* node, float scale) {
    std::array<float, 6> t{0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    if (!node) return t;
    t[0] = f::real(*node, "x") * scale;
    t[1] = f::real(*node, "y") * scale;
    t[2] = f::real(*node, "skew") * kRadians;
    t[3] = f::real(*node, "rotation") * kRadians;
    t[4] = f::real(*node, "scaleX", 1.0f);
    t[5] = f::real(*node, "scaleY", 1.0f);
    return t;
}

// Holds the armature and animation being filled as raw pointers, so the helpers can reach them
// without passing them along. They are set by armature() and animation(), which must therefore run
// before the helpers that use them.
class Parser {
public:
    Parser(SkeletonData& data, float scale) : data_(data), scale_(scale) {}

    void armature(const Node& node) {
        auto armature = std::make_unique<ArmatureData>();
        armature->name = f::text(node, "name");
        if (armature->name.empty()) throw std::runtime_error("an armature has no name");
        // Without its own rate the armature takes the skeleton's, which parseSkeletonTree() has to
        // set before calling here.
        armature->frameRate = static_cast<unsigned>(f::whole(node, "frameRate", static_cast<int>(data_.frameRate)));
        armature->scale = f::real(node, "scale", 1.0f);
        armature->parent = &data_;
        if (const Node* canvas = f::child(node, "canvas")) {
            armature->canvas = std::make_unique<Canvas>(Canvas{f::real(*canvas, "x"), f::real(*canvas, "y"),
                                                               f::real(*canvas, "width"), f::real(*canvas, "height")});
        }
        // Set before the lists below are read, since every helper writes through this pointer.
        // Ownership stays with the local unique_ptr until the last line hands it to data_.
        armature_ = armature.get();
        // The order matters: slots look up their parent among the bones, skins check mesh weights
        // against the bone list, and z-order keys are measured against the number of slots.
        for (const json::NodePtr& bone : f::list(node, "bone")) this->bone(*bone);
        for (const json::NodePtr& slot : f::list(node, "slot")) this->slot(*slot);
        for (const json::NodePtr& skin : f::list(node, "skin")) this->skin(*skin);
        for (const json::NodePtr& animation : f::list(node, "animation")) this->animation(*animation);
        // Falls back in two steps: the named skin, or "default" if none is named, then whichever
        // skin the map yields first. With no skins at all defaultSkin is left unset.
        const std::string skinName = f::text(node, "defaultSkin", "default");
        if (auto found = armature->skins.find(skinName); found != armature->skins.end())
            armature->defaultSkin = found->second.get();
        else if (!armature->skins.empty())
            armature->defaultSkin = armature->skins.begin()->second.get();
        const std::string defaultAnimation = f::text(node, "defaultAnimation");
        // There is no fallback here: a name that matches no animation leaves defaultAnimation as
        // it was.
        if (auto found = armature->animations.find(defaultAnimation); found != armature->animations.end())
            armature->defaultAnimation = found->second.get();
        // The first armature in the export becomes the stage, and later ones leave it alone.
        if (!data_.stage) data_.stage = armature.get();
        data_.armatureNames.push_back(armature->name);
        data_.armatures[armature->name] = std::move(armature);
    }

private:
    void bone(const Node& node) {
        auto bone = std::make_unique<BoneData>();
        bone->name = f::text(node, "name");
        bone->length = f::real(node, "length") * scale_;
        bone->transform = readTransform(f::child(node, "transform"), scale_);
        if (const Node* inherit = f::child(node, "inherit")) {
            bone->inherit = {f::flag(*inherit, "translation", true), f::flag(*inherit, "rotation", true),
                             f::flag(*inherit, "scale", true), f::flag(*inherit, "reflection", true)};
        }
        const std::string parent = f::text(node, "parent");
        if (!parent.empty()) {
            // Only bones already read can be found, so a child listed too early is an error. This
            // is what guarantees that sortedBones holds each parent before its children.
            auto found = armature_->bones.find(parent);
            if (found == armature_->bones.end())
                throw std::runtime_error(fmt::format("bone {} comes before its parent {}", bone->name, parent));
            bone->parent = found->second;
        }
        // The map keeps a plain pointer and sortedBones owns the bone. The map entry has to be
        // written first, because the move on the next line empties the local pointer.
        armature_->bones[bone->name] = bone.get();
        armature_->sortedBones.push_back(std::move(bone));
    }

    void slot(const Node& node) {
        auto slot = std::make_unique<SlotData>();
        slot->name = f::text(node, "name");
        slot->blendMode = f::whole(node, "blendMode");
        slot->displayIndex = f::whole(node, "displayIndex");
        // A slot without a zOrder takes its place in the list: the third slot gets 2, as two are
        // stored before it.
        slot->zOrder = f::whole(node, "zOrder", static_cast<int>(armature_->sortedSlots.size()));
        if (const Node* color = f::child(node, "color")) {
            slot->color.offsets = {f::whole(*color, "aO"), f::whole(*color, "rO"), f::whole(*color, "gO"),
                                   f::whole(*color, "bO")};
            slot->color.multipliers = {f::real(*color, "rM", 1.0f), f::real(*color, "gM", 1.0f),
                                       f::real(*color, "bM", 1.0f), f::real(*color, "aM", 1.0f)};
        }
        auto parent = armature_->bones.find(f::text(node, "parent"));
        // Unlike a bone, a slot cannot be a root, so a parent that is not found is an error.
        if (parent == armature_->bones.end())
            throw std::runtime_error(fmt::format("slot {} has no parent bone", slot->name));
        slot->parent = parent->second;
        armature_->slots[slot->name] = slot.get();
        armature_->sortedSlots.push_back(std::move(slot));
    }

    void skin(const Node& node) {
        auto skin = std::make_unique<SkinData>();
        skin->name = f::text(node, "name", "default");
        skin->parent = armature_;
        for (const json::NodePtr& slot : f::list(node, "slot")) {
            // Indexing creates the entry, so a slot listed with no displays still gets an empty
            // list, and a slot listed twice in one skin has its displays joined.
            auto& list = skin->displays[f::text(*slot, "name")];
            for (const json::NodePtr& display : f::list(*slot, "display")) list.push_back(this->display(*display));
        }
        armature_->skins[skin->name] = std::move(skin);
    }

    std::shared_ptr<DisplayData> display(const Node& node) {
        auto display = std::make_shared<DisplayData>();
        const std::string type = f::text(node, "type", "image");
        display->name = f::text(node, "name");
        // A display without a path uses its own name as the path.
        display->path = f::text(node, "path", display->name);
        display->transform = readTransform(f::child(node, "transform"), scale_);
        if (type == "image") {
            display->type = DisplayType::Image;
            // The 0.5 fallbacks cover a pivot that lacks one coordinate. With no pivot node at
            // all, the values DisplayData starts with remain.
            if (const Node* pivot = f::child(node, "pivot")) {
                display->pivotX = f::real(*pivot, "x", 0.5f);
                display->pivotY = f::real(*pivot, "y", 0.5f);
            }
        } else if (type == "armature") {
            display->type = DisplayType::Armature;
        } else if (type == "boundingBox") {
            display->type = DisplayType::BoundingBox;
            display->boundingBoxType = f::whole(node, "boxType");
            display->boundingBoxWidth = f::real(node, "width") * scale_;
            display->boundingBoxHeight = f::real(node, "height") * scale_;
        } else if (type == "mesh") {
            display->type = DisplayType::Mesh;
            mesh(node, *display);
        } else {
            throw std::runtime_error(fmt::format("display {} has the unknown type {}", display->name, type));
        }
        return display;
    }

    // Appends one mesh block to intArray and its numbers to floatArray, then a weight block if the
    // mesh has weights. Four vertices and two triangles give 16 floats and 10 ints: four header
    // values and six indices.
    void mesh(const Node& node, DisplayData& display) {
        const json::Array& vertices = f::list(node, "vertices");
        const json::Array& uvs = f::list(node, "uvs");
        const json::Array& triangles = f::list(node, "triangles");
        const int n = static_cast<int>(vertices.size() / 2);
        if (uvs.size() != vertices.size() || triangles.size() % 3 != 0)
            throw std::runtime_error(fmt::format("mesh {} has mismatched lists", display.name));
        // Taken before the pushes, so it names the first vertex value. The uvs start 2n floats
        // later.
        const int floatOffset = static_cast<int>(data_.floatArray.size());
        for (int i = 0; i < 2 * n; ++i) data_.floatArray.push_back(f::realAt(vertices, i));
        for (int i = 0; i < 2 * n; ++i) data_.floatArray.push_back(f::realAt(uvs, i));
        display.meshOffset = static_cast<int>(data_.intArray.size());
        data_.intArray.push_back(static_cast<std::int16_t>(n));
        data_.intArray.push_back(static_cast<std::int16_t>(triangles.size() / 3));
        data_.intArray.push_back(packOffset(floatOffset));
        // Remembers the position of the weight offset, which is not known yet. An index is kept
        // and not a pointer, because later pushes may move the array's storage.
        const std::size_t weightSlot = data_.intArray.size();
        data_.intArray.push_back(-1);
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            const int index = static_cast<int>(f::realAt(triangles, i));
            // Checked before the value is narrowed and stored, so each stored index names one of
            // this mesh's n vertices.
            if (index < 0 || index >= n) throw std::runtime_error(fmt::format("mesh {} has a bad index", display.name));
            data_.intArray.push_back(static_cast<std::int16_t>(index));
        }
        const json::Array& weights = f::list(node, "weights");
        // The -1 written above then stays in place and marks a mesh without weights.
        if (weights.empty()) return;
        // Bones used by the mesh, in first-use order.
        std::vector<int> boneIndices;
        // The weights are collected locally first because the block stores its bone list ahead of
        // the per-vertex entries, and that list is complete only after the last vertex. Example:
        // vertex 0 uses bones 5 and 2, vertex 1 uses bone 2. Then boneIndices is {5, 2}, perVertex
        // is {0, 1} and {1}, and there are three pairs with nine floats.
        std::vector<std::vector<int>> perVertex(static_cast<std::size_t>(n));
        std::vector<float> floats;
        std::size_t at = 0;
        int pairs = 0;
        for (int v = 0; v < n; ++v) {
            const int k = static_cast<int>(f::realAt(weights, at++));
            for (int j = 0; j < k; ++j) {
                const int bone = static_cast<int>(f::realAt(weights, at++));
                if (bone < 0 || bone >= static_cast<int>(armature_->sortedBones.size()))
                    throw std::runtime_error(fmt::format("mesh {} weights a missing bone", display.name));
                auto used = std::find(boneIndices.begin(), boneIndices.end(), bone);
                // insert returns an iterator to the new element, so the subtraction below is valid
                // even if the vector has just been reallocated.
                if (used == boneIndices.end()) used = boneIndices.insert(boneIndices.end(), bone);
                perVertex[static_cast<std::size_t>(v)].push_back(static_cast<int>(used - boneIndices.begin()));
                // Read in separate statements so that at steps through x, y and weight in order.
                // The positions are scaled, the weight is not.
                floats.push_back(f::realAt(weights, at++) * scale_);
                floats.push_back(f::realAt(weights, at++) * scale_);
                floats.push_back(f::realAt(weights, at++));
                ++pairs;
            }
        }
        // Values left after the last vertex mean the counts and the list do not agree, so the mesh
        // is refused.
        if (at != weights.size()) throw std::runtime_error(fmt::format("mesh {} has extra weights", display.name));
        auto weight = std::make_unique<WeightData>();
        weight->count = pairs;
        weight->offset = static_cast<int>(data_.intArray.size());
        // Fills in the place reserved in the mesh header, which links the mesh block to this one.
        data_.intArray[weightSlot] = packOffset(weight->offset);
        data_.intArray.push_back(static_cast<std::int16_t>(n));
        data_.intArray.push_back(static_cast<std::int16_t>(boneIndices.size()));
        // Records where the weight floats will start. Nothing may be added to floatArray between
        // this line and the insert near the end of the method.
        data_.intArray.push_back(packOffset(static_cast<int>(data_.floatArray.size())));
        for (const int bone : boneIndices) {
            data_.intArray.push_back(static_cast<std::int16_t>(bone));
            weight->bones.push_back(armature_->sortedBones[static_cast<std::size_t>(bone)].get());
        }
        for (const auto& local : perVertex) {
            // With the two-vertex example above, the entries written here are 2, 0, 1 and then 1,
            // 1: a count, then places in the block's own bone list and not armature bone indices.
            data_.intArray.push_back(static_cast<std::int16_t>(local.size()));
            for (const int index : local) data_.intArray.push_back(static_cast<std::int16_t>(index));
        }
        data_.floatArray.insert(data_.floatArray.end(), floats.begin(), floats.end());
        display.weight = std::move(weight);
    }

    void animation(const Node& node) {
        auto animation = std::make_unique<AnimationData>();
        animation->name = f::text(node, "name");
        // A negative duration or play count is raised to 0 before the cast, which would otherwise
        // turn it into a huge unsigned number.
        animation->frameCount = static_cast<unsigned>(std::max(0, f::whole(node, "duration")));
        animation->playTimes = static_cast<unsigned>(std::max(0, f::whole(node, "playTimes", 1)));
        // Frames become seconds here: 48 frames at a rate of 24 last 2.
        animation->duration = static_cast<float>(animation->frameCount) / static_cast<float>(armature_->frameRate);
        animation->scale = f::real(node, "scale", 1.0f);
        animation->fadeInTime = f::real(node, "fadeInTime");
        // These three note how long the shared arrays are before this animation adds to them. The
        // offsets that timeline() writes count from the start of the arrays, not from these marks.
        animation->frameIntOffset = static_cast<unsigned>(data_.frameIntArray.size());
        animation->frameFloatOffset = static_cast<unsigned>(data_.frameFloatArray.size());
        animation->frameOffset = static_cast<unsigned>(data_.frameArray.size());
        animation->parent = armature_;
        // timeline() reads the frame count through this pointer, so it must be set before the
        // first timeline is built.
        animation_ = animation.get();
        for (const json::NodePtr& bone : f::list(node, "bone")) {
            auto& list = animation->boneTimelines[f::text(*bone, "name")];
            // The factor converts each value on the way in: translation takes the scale and
            // rotation goes to radians. Scale keys are unchanged and read a missing axis as 1,
            // where the other two read 0.
            addFloatTimeline(list, TimelineType::BoneTranslate, f::list(*bone, "translate"), {"x", "y"}, scale_);
            addFloatTimeline(list, TimelineType::BoneRotate, f::list(*bone, "rotate"), {"rotate"}, kRadians);
            addFloatTimeline(list, TimelineType::BoneScale, f::list(*bone, "scale"), {"x", "y"}, 1.0f, 1.0f);
        }
        for (const json::NodePtr& slot : f::list(node, "slot")) {
            auto& list = animation->slotTimelines[f::text(*slot, "name")];
            const json::Array& display = f::list(*slot, "display");
            if (!display.empty()) {
                list.push_back(timeline(TimelineType::SlotDisplay, display, 1, true, [&](const Node& key) {
                    data_.frameIntArray.push_back(static_cast<std::int16_t>(f::whole(key, "value")));
                }));
            }
            addFloatTimeline(list, TimelineType::SlotColor, f::list(*slot, "color"), {"rM", "gM", "bM", "aM"}, 1.0f,
                             1.0f);
        }
        for (const json::NodePtr& deform : f::list(node, "deform")) {
            const json::Array& frames = f::list(*deform, "frames");
            if (frames.empty()) continue;
            // The first key fixes how many values a key has, and every other key must match,
            // because values are found by multiplying the key number by this count.
            const std::size_t count = f::list(*frames.front(), "vertices").size();
            // A deform joins the display and colour timelines in its slot's list, and the entry is
            // created if the slot has none yet.
            animation->slotTimelines[f::text(*deform, "slot")].push_back(
                timeline(TimelineType::SlotDeform, frames, static_cast<int>(count), false, [&](const Node& key) {
                    const json::Array& values = f::list(key, "vertices");
                    if (values.size() != count) throw std::runtime_error("deform keys differ in length");
                    for (std::size_t i = 0; i < count; ++i)
                        data_.frameFloatArray.push_back(f::realAt(values, i) * scale_);
                }));
        }
        const json::Array& zOrder = f::list(node, "zOrder");
        if (!zOrder.empty()) {
            const int slots = static_cast<int>(armature_->sortedSlots.size());
            animation->zOrderTimeline = std::make_unique<TimelineData>(
                timeline(TimelineType::ZOrder, zOrder, slots, true, [&](const Node& key) {
                    const json::Array& order = f::list(key, "order");
                    // Each key gives a value for every slot, moved or not, so slots must be
                    // complete before any animation is parsed.
                    if (static_cast<int>(order.size()) != slots) throw std::runtime_error("a z-order key misses slots");
                    for (std::size_t i = 0; i < order.size(); ++i)
                        data_.frameIntArray.push_back(static_cast<std::int16_t>(f::realAt(order, i)));
                }));
        }
        armature_->animationNames.push_back(animation->name);
        armature_->animations[animation->name] = std::move(animation);
    }

    void addFloatTimeline(std::vector<TimelineData>& list, TimelineType type, const json::Array& keys,
                          std::initializer_list<const char*> names, float factor, float fallback = 0.0f) {
        // A list without keys adds no timeline at all.
        if (keys.empty()) return;
        const std::vector<const char*> fieldsOfKey(names);
        // The number of field names becomes the values per key, and their order is the order of
        // the stored values. The fallback is multiplied by the factor like a value that was read.
        list.push_back(timeline(type, keys, static_cast<int>(fieldsOfKey.size()), false, [&](const Node& key) {
            for (const char* name : fieldsOfKey) data_.frameFloatArray.push_back(f::real(key, name, fallback) * factor);
        }));
    }

    // Writes one timeline in two passes over the keys: first frames, tweens and curves, then
    // values. writeValues is called once per key and must push exactly valuesPerKey numbers, to
    // frameIntArray if intValues is true and otherwise to frameFloatArray. Callers pass at least
    // one key, as the frame table below always names a key.
    template <typename WriteValues>
    TimelineData timeline(TimelineType type, const json::Array& keys, int valuesPerKey, bool intValues,
                          WriteValues writeValues) {
        TimelineData timeline;
        timeline.type = type;
        timeline.offset = static_cast<int>(data_.timelineArray.size());
        data_.timelineArray.push_back(static_cast<std::uint16_t>(keys.size()));
        // Only holds the place: curve keys may still add floats before the values start, and the
        // final offset is written after the loop.
        data_.timelineArray.push_back(
            static_cast<std::uint16_t>(intValues ? data_.frameIntArray.size() : data_.frameFloatArray.size()));
        data_.timelineArray.push_back(static_cast<std::uint16_t>(valuesPerKey));
        std::vector<int> positions;
        int previous = -1;
        for (const json::NodePtr& keyNode : keys) {
            const Node& key = *keyNode;
            const int frame = f::whole(key, "frame");
            // Starting from -1, this refuses negative frames as well as repeated or falling ones.
            // The frame table below relies on the rising order.
            if (frame <= previous) throw std::runtime_error("timeline keys are not in frame order");
            previous = frame;
            positions.push_back(frame);
            // Each key takes three entries in frameArray, so the key offsets of one timeline are
            // three apart.
            data_.timelineArray.push_back(static_cast<std::uint16_t>(data_.frameArray.size()));
            const std::string tween = f::text(key, "tween", "linear");
            // Any word other than "stepped" or "curve" is taken as linear.
            const int tweenType = tween == "stepped" ? 0 : tween == "curve" ? 2 : 1;
            data_.frameArray.push_back(static_cast<std::int16_t>(frame));
            data_.frameArray.push_back(static_cast<std::int16_t>(tweenType));
            if (tweenType == 2) {
                const json::Array& curve = f::list(key, "curve");
                if (curve.size() != 4) throw std::runtime_error("a curve key needs four control values");
                // The offset is taken before the four control values are pushed, so it points at
                // the first of them.
                data_.frameArray.push_back(packOffset(static_cast<int>(data_.frameFloatArray.size())));
                for (std::size_t i = 0; i < 4; ++i) data_.frameFloatArray.push_back(f::realAt(curve, i));
            } else {
                data_.frameArray.push_back(-1);
            }
        }
        // Values go after the curves of this timeline's keys: the value offset is patched to where they start.
        const std::size_t valueStart = intValues ? data_.frameIntArray.size() : data_.frameFloatArray.size();
        // Example: frameFloatArray holds 10 floats and a translate timeline has three keys, one
        // with a curve. The curve fills 10 to 13, the offset becomes 14, and key k has its x at 14
        // + 2k.
        data_.timelineArray[static_cast<std::size_t>(timeline.offset) + 1] = static_cast<std::uint16_t>(valueStart);
        for (const json::NodePtr& keyNode : keys) writeValues(*keyNode);
        timeline.frameIndicesOffset = static_cast<int>(data_.frameIndices.size());
        unsigned key = 0;
        // Runs up to and including the last frame, which gives frameCount + 1 entries. Keys at 0,
        // 5 and 10 in a 10-frame animation give 0 for frames 0 to 4, 1 for 5 to 9 and 2 for 10.
        // Frames before a late first key also get key 0, and a key beyond the last frame is not
        // reached.
        for (unsigned frame = 0; frame <= animation_->frameCount; ++frame) {
            while (key + 1 < positions.size() && positions[key + 1] <= static_cast<int>(frame)) ++key;
            data_.frameIndices.push_back(key);
        }
        return timeline;
    }

    SkeletonData& data_;
    float scale_;
    // Not owned. It points at the armature under construction.
    ArmatureData* armature_ = nullptr;
    AnimationData* animation_ = nullptr;
};

}  // namespace

std::unique_ptr<SkeletonData> parseSkeletonTree(const json::Node& root, float scale) {
    if (!root.asObject()) throw std::runtime_error("skeleton data is not an object");
    auto data = std::make_unique<SkeletonData>();
    data->name = f::text(root, "name");
    data->version = f::text(root, "version");
    // Set before the armatures are parsed, because they fall back to this rate. It is 24 when the
    // export names none.
    data->frameRate = static_cast<unsigned>(f::whole(root, "frameRate", 24));
    Parser parser(*data, scale);
    for (const json::NodePtr& armature : f::list(root, "armature")) {
        if (!armature || !armature->asObject()) throw std::runtime_error("an armature is not an object");
        parser.armature(*armature);
    }
    return data;
}

std::unique_ptr<SkeletonData> parseSkeletonText(std::string_view text, float scale) {
    const json::ParseResult parsed = json::parse(text);
    if (!parsed.ok() || !parsed.root) throw std::runtime_error("skeleton text is not JSON");
    return parseSkeletonTree(*parsed.root, scale);
}

std::unique_ptr<SkeletonData> parseSkeletonBytes(std::span<const std::uint8_t> bytes, float scale) {
    // The decoded tree is a temporary that lives until the end of this statement, so it outlasts
    // the parse. decodeByteForm() throws instead of returning null, which makes the dereference
    // valid.
    return parseSkeletonTree(*decodeByteForm(bytes), scale);
}

}  // namespace bw::anim::rt
