/*
 * Converts skeleton data between the runtime's linked objects and flat records that hold no
 * pointers. On the way out, parent and weight bones become indexes into sortedBones, and the
 * default animation and skin become names; on the way back, getData turns these into pointers
 * again, which is why it builds bones before whatever refers to them. The packed arrays are copied
 * unchanged, so the offsets kept in the records stay good only together with the arrays they were
 * read with. readSkeletonData runs the way back once and keeps the result until disposeData.
 */
#include "platform/anim/skeleton_data_asset.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/anim/runtime/export_format.h"
#include "platform/anim/runtime/json_fields.h"
#include "platform/json/parser.h"
#include "platform/json/printer.h"

namespace bw::anim {

namespace {

using rt::DisplayType;

// The type goes last here but comes first in TimelineData, so fromRecord has to reorder. A
// BoneRotate timeline with frame-indices offset 40 and array offset 12 becomes {40, 12, 11}.
AnimationDataAsset::Timeline toRecord(const rt::TimelineData& t) {
    return {t.frameIndicesOffset, t.offset, static_cast<int>(t.type)};
}
rt::TimelineData fromRecord(const AnimationDataAsset::Timeline& t) {
    return {static_cast<rt::TimelineType>(t[2]), t[0], t[1]};
}

// Entries come out in key order because the map is ordered, so equal data gives equal records.
std::vector<AnimationDataAsset::TimelineDataEntry> toEntries(
    const std::map<std::string, std::vector<rt::TimelineData>>& map) {
    std::vector<AnimationDataAsset::TimelineDataEntry> entries;
    for (const auto& [key, list] : map) {
        auto& entry = entries.emplace_back();
        entry.key = key;
        for (const rt::TimelineData& t : list) entry.list.push_back(toRecord(t));
    }
    return entries;
}
void fromEntries(const std::vector<AnimationDataAsset::TimelineDataEntry>& entries,
                 std::map<std::string, std::vector<rt::TimelineData>>& map) {
    for (const auto& entry : entries) {
        // Creates the key even when the entry's list is empty; a repeated key adds to the list
        // already there.
        auto& list = map[entry.key];
        for (const auto& t : entry.list) list.push_back(fromRecord(t));
    }
}

// Compares addresses, not names. A null item matches nothing, so a root bone's parent gives -1,
// which boneAt in getData turns back into null.
template <typename T>
int indexOf(const std::vector<std::unique_ptr<T>>& list, const T* item) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) return static_cast<int>(i);
    return -1;
}

// The order of the pushes is the record format: it must match the index constants of
// DisplayDataAsset. The six transform floats come first, so an image's pivots land at 6 and 7, and
// a box's width and height use the same two places.
DisplayDataAsset readDisplay(const rt::DisplayData& d, const rt::ArmatureData& armature) {
    DisplayDataAsset r;
    r.stringValues = {d.name, d.path};
    r.floatValues.assign(d.transform.begin(), d.transform.end());
    r.intValues = {static_cast<int>(d.type)};
    switch (d.type) {
        case DisplayType::Image:
            r.floatValues.push_back(d.pivotX);
            r.floatValues.push_back(d.pivotY);
            break;
        case DisplayType::Mesh:
            r.intValues.push_back(d.meshOffset);
            r.intValues.push_back(d.weight ? d.weight->count : 0);
            // A mesh without weights is stored as count 0 and offset -1; displayFrom goes by the
            // count alone and then never reads the offset.
            r.intValues.push_back(d.weight ? d.weight->offset : -1);
            if (d.weight)
                for (const rt::BoneData* bone : d.weight->bones)
                    r.weightDataBonesIds.push_back(armature.boneIndex(bone));
            break;
        case DisplayType::BoundingBox:
            r.intValues.push_back(d.boundingBoxType);
            r.floatValues.push_back(d.boundingBoxWidth);
            r.floatValues.push_back(d.boundingBoxHeight);
            break;
        case DisplayType::Armature:
            break;
    }
    return r;
}

// The length of a record's lists depends on its display type, so reads by position are checked
// here, and a short record throws instead of being read past its end.
template <typename T>
T at(const std::vector<T>& values, std::size_t i) {
    if (i >= values.size()) throw std::runtime_error("a display record is too short");
    return values[i];
}

// The reverse of readDisplay. The armature's sortedBones must already be complete, because weight
// bones are looked up there by index.
std::shared_ptr<rt::DisplayData> displayFrom(const DisplayDataAsset& r, const rt::ArmatureData& armature) {
    auto d = std::make_shared<rt::DisplayData>();
    // Any stored int can be cast to this enum; a value outside 0 to 3 matches no case below and
    // throws in the default branch.
    d->type = static_cast<DisplayType>(at(r.intValues, DisplayDataAsset::INT_DisplayData_type));
    d->name = at(r.stringValues, DisplayDataAsset::STRING_DisplayData_name);
    d->path = at(r.stringValues, DisplayDataAsset::STRING_DisplayData_path);
    for (std::size_t i = 0; i < 6; ++i) d->transform[i] = at(r.floatValues, i);
    switch (d->type) {
        case DisplayType::Image:
            d->pivotX = at(r.floatValues, DisplayDataAsset::FLOAT_ImageDisplayData_pivot_x);
            d->pivotY = at(r.floatValues, DisplayDataAsset::FLOAT_ImageDisplayData_pivot_y);
            break;
        case DisplayType::Mesh:
            d->meshOffset = at(r.intValues, DisplayDataAsset::INT_MeshDisplayData_offset);
            if (const int count = at(r.intValues, DisplayDataAsset::INT_MeshDisplayData_weight_count); count > 0) {
                d->weight = std::make_unique<rt::WeightData>();
                d->weight->count = count;
                d->weight->offset = at(r.intValues, DisplayDataAsset::INT_MeshDisplayData_weight_offset);
                for (const int bone : r.weightDataBonesIds) {
                    // Unlike a parent index, a negative number has no meaning here, so it is
                    // refused along with indexes past the end.
                    if (bone < 0 || bone >= static_cast<int>(armature.sortedBones.size()))
                        throw std::runtime_error("a mesh weights a missing bone");
                    d->weight->bones.push_back(armature.sortedBones[static_cast<std::size_t>(bone)].get());
                }
            }
            break;
        case DisplayType::BoundingBox:
            d->boundingBoxType = at(r.intValues, DisplayDataAsset::INT_BoundingBoxDisplayData_boundingBox_type);
            d->boundingBoxWidth = at(r.floatValues, DisplayDataAsset::FLOAT_BoundingBoxDisplayData_boundingBox_width);
            d->boundingBoxHeight = at(r.floatValues, DisplayDataAsset::kFloatBoundingBoxDisplayDataBoundingBoxHeight);
            break;
        case DisplayType::Armature:
            break;
        default:
            throw std::runtime_error("a display record has an unknown type");
    }
    return d;
}

}  // namespace

ArmatureDataAsset ArmatureDataAsset::read(const rt::ArmatureData& a) {
    ArmatureDataAsset r;
    r.frameRate = a.frameRate;
    r.scale = a.scale;
    r.name = a.name;
    // Without a canvas the four zeros stay. getData always makes a canvas, so such an armature
    // comes back with one of zero size, not with a null pointer.
    if (a.canvas) r.canvas = {a.canvas->x, a.canvas->y, a.canvas->width, a.canvas->height};
    r.defaultAnimation = a.defaultAnimation ? a.defaultAnimation->name : "";
    r.defaultSkin = a.defaultSkin ? a.defaultSkin->name : "";
    for (const auto& bone : a.sortedBones)
        r.sortedBones.push_back({bone->name, bone->inherit, bone->length, bone->transform,
                                 indexOf(a.sortedBones, static_cast<const rt::BoneData*>(bone->parent))});
    for (const auto& slot : a.sortedSlots) {
        SlotDataAsset s;
        s.name = slot->name;
        // The order follows the constants of SlotDataAsset, with the colour offsets alpha, red,
        // green, blue at 3 to 6; getData reads them back by the same positions.
        s.intValues = {slot->blendMode,        slot->displayIndex,     slot->zOrder,          slot->color.offsets[0],
                       slot->color.offsets[1], slot->color.offsets[2], slot->color.offsets[3]};
        s.colorMultiplier = slot->color.multipliers;
        s.parentIndex = indexOf(a.sortedBones, static_cast<const rt::BoneData*>(slot->parent));
        r.sortedSlots.push_back(std::move(s));
    }
    // Walks the name list and not the map, so the listed order survives; an animation missing from
    // the list is not stored. A listed name without an animation makes at() throw
    // std::out_of_range.
    for (const std::string& name : a.animationNames) {
        const rt::AnimationData& anim = *a.animations.at(name);
        AnimationDataAsset x;
        x.name = anim.name;
        x.boneTimelines = toEntries(anim.boneTimelines);
        x.slotTimelines = toEntries(anim.slotTimelines);
        x.constraintTimelines = toEntries(anim.constraintTimelines);
        // The flag tells a missing timeline from a stored one whose numbers are all zero.
        x.hasActionTimeline = anim.actionTimeline != nullptr;
        if (anim.actionTimeline) x.actionTimeline = toRecord(*anim.actionTimeline);
        x.hasZOrderTimeline = anim.zOrderTimeline != nullptr;
        if (anim.zOrderTimeline) x.zOrderTimeline = toRecord(*anim.zOrderTimeline);
        // getData takes these five back by position, so a change of order has to be made in both
        // places.
        x.uintValue = {anim.frameIntOffset, anim.frameFloatOffset, anim.frameOffset, anim.frameCount, anim.playTimes};
        x.floatValues = {anim.duration, anim.scale, anim.fadeInTime};
        r.animations.push_back(std::move(x));
    }
    for (const auto& [name, skin] : a.skins) {
        SkinDataAsset s;
        s.name = name;
        for (const auto& [slot, list] : skin->displays) {
            auto& entry = s.displays.emplace_back();
            entry.key = slot;
            for (const auto& display : list) entry.list.push_back(readDisplay(*display, a));
        }
        r.skins.push_back(std::move(s));
    }
    return r;
}

// Builds bones, then slots, animations and skins, and resolves the defaults last. The result keeps
// a raw pointer to `owner`, so the owner must outlive it and stay at its address.
std::unique_ptr<rt::ArmatureData> ArmatureDataAsset::getData(rt::SkeletonData& owner) const {
    auto a = std::make_unique<rt::ArmatureData>();
    a->frameRate = frameRate;
    a->scale = scale;
    a->name = name;
    a->parent = &owner;
    a->canvas = std::make_unique<rt::Canvas>(rt::Canvas{canvas[0], canvas[1], canvas[2], canvas[3]});
    for (const BoneDataAsset& r : sortedBones) {
        auto bone = std::make_unique<rt::BoneData>();
        bone->name = r.name;
        bone->inherit = r.inherit;
        bone->length = r.length;
        bone->transform = r.transform;
        // The map only borrows the bone; sortedBones owns it. Moving the unique_ptr on the next
        // line leaves the bone at the same address, so this pointer stays good.
        a->bones[bone->name] = bone.get();
        a->sortedBones.push_back(std::move(bone));
    }
    // Any negative index means no parent. With 5 bones, 0 to 4 give a bone and 5 throws.
    const auto boneAt = [&](int index) -> rt::BoneData* {
        if (index < 0) return nullptr;
        if (index >= static_cast<int>(a->sortedBones.size()))
            throw std::runtime_error("a parent index is past the bones");
        return a->sortedBones[static_cast<std::size_t>(index)].get();
    };
    // A second pass, because boneAt checks against the bones built so far: in the loop above, a
    // parent index pointing further down the list would throw.
    for (std::size_t i = 0; i < sortedBones.size(); ++i) a->sortedBones[i]->parent = boneAt(sortedBones[i].parentIndex);
    for (const SlotDataAsset& r : sortedSlots) {
        auto slot = std::make_unique<rt::SlotData>();
        slot->name = r.name;
        slot->blendMode = r.intValues[SlotDataAsset::BLEND_MODE];
        slot->displayIndex = r.intValues[SlotDataAsset::DISPLAY_INDEX];
        slot->zOrder = r.intValues[SlotDataAsset::Z_ORDER];
        slot->color.offsets = {r.intValues[3], r.intValues[4], r.intValues[5], r.intValues[6]};
        slot->color.multipliers = r.colorMultiplier;
        slot->parent = boneAt(r.parentIndex);
        a->slots[slot->name] = slot.get();
        a->sortedSlots.push_back(std::move(slot));
    }
    for (const AnimationDataAsset& r : animations) {
        auto anim = std::make_unique<rt::AnimationData>();
        anim->name = r.name;
        anim->frameIntOffset = r.uintValue[0];
        anim->frameFloatOffset = r.uintValue[1];
        anim->frameOffset = r.uintValue[2];
        anim->frameCount = r.uintValue[3];
        anim->playTimes = r.uintValue[4];
        anim->duration = r.floatValues[0];
        anim->scale = r.floatValues[1];
        anim->fadeInTime = r.floatValues[2];
        if (r.hasActionTimeline)
            anim->actionTimeline = std::make_unique<rt::TimelineData>(fromRecord(r.actionTimeline));
        if (r.hasZOrderTimeline)
            anim->zOrderTimeline = std::make_unique<rt::TimelineData>(fromRecord(r.zOrderTimeline));
        fromEntries(r.boneTimelines, anim->boneTimelines);
        fromEntries(r.slotTimelines, anim->slotTimelines);
        fromEntries(r.constraintTimelines, anim->constraintTimelines);
        anim->parent = a.get();
        a->animationNames.push_back(anim->name);
        // std::move is only a cast, so the name can still be read for the key; ownership passes in
        // the assignment itself. A repeated name replaces the earlier animation.
        a->animations[anim->name] = std::move(anim);
    }
    // Comes after the bones because displayFrom turns weight indexes into pointers to them.
    for (const SkinDataAsset& r : skins) {
        auto skin = std::make_unique<rt::SkinData>();
        skin->name = r.name;
        skin->parent = a.get();
        for (const auto& entry : r.displays) {
            auto& list = skin->displays[entry.key];
            for (const DisplayDataAsset& display : entry.list) list.push_back(displayFrom(display, *a));
        }
        a->skins[skin->name] = std::move(skin);
    }
    // Needs the filled map; a name that is not in it leaves the default null. The const_cast only
    // undoes the const that animation() adds, as the object was created non-const above.
    if (!defaultAnimation.empty()) a->defaultAnimation = const_cast<rt::AnimationData*>(a->animation(defaultAnimation));
    if (auto found = a->skins.find(defaultSkin); found != a->skins.end()) a->defaultSkin = found->second.get();
    return a;
}

// Records follow the map's name order, not armatureNames.
std::vector<ArmatureDataAsset> ArmatureDataAsset::readArmatures(const rt::SkeletonData& data) {
    std::vector<ArmatureDataAsset> list;
    for (const auto& [name, armature] : data.armatures) list.push_back(read(*armature));
    return list;
}

void ArmatureDataAsset::writeArmatures(rt::SkeletonData& data, const std::vector<ArmatureDataAsset>& list) {
    for (const ArmatureDataAsset& record : list) {
        std::unique_ptr<rt::ArmatureData> armature = record.getData(data);
        // The first record becomes the stage unless one is set already. For a list made by
        // readArmatures that is the first name in order: of "hero" and "arrow", "arrow".
        if (!data.stage) data.stage = armature.get();
        data.armatureNames.push_back(record.name);
        data.armatures[record.name] = std::move(armature);
    }
}

SkeletonDataAsset SkeletonDataAsset::read(const rt::SkeletonData& data) {
    SkeletonDataAsset asset;
    asset.name = data.name;
    asset.version = data.version;
    asset.frameRate = data.frameRate;
    asset.saveBinaryArray(data);
    asset.armatures = ArmatureDataAsset::readArmatures(data);
    return asset;
}

SkeletonDataAsset SkeletonDataAsset::readFromJson(std::string_view text) {
    // The parsed data lives until the end of this statement, which is enough because the records
    // copy what they need and keep no pointers into it.
    return read(*SkeletonDataParser::loadSkeletonDataFromJSON(text, 1.0f));
}

// The reference holds until disposeData drops the cache, unless a copy of the asset still shares
// it. Edits to the records after the first call show up only after disposeData and a new call.
const rt::SkeletonData& SkeletonDataAsset::readSkeletonData() {
    if (cachedData_) return *cachedData_;
    auto data = std::make_shared<rt::SkeletonData>();
    data->autoSearch = false;
    data->name = name;
    data->version = version;
    data->frameRate = frameRate;
    ArmatureDataAsset::writeArmatures(*data, armatures);
    readBinaryArray(*data);
    // Set last, so a record that throws leaves the cache empty and the next call builds from the
    // start.
    cachedData_ = std::move(data);
    return *cachedData_;
}

// Copies, not moves, so the asset can rebuild after disposeData.
void SkeletonDataAsset::readBinaryArray(rt::SkeletonData& data) const {
    data.intArray = intArray;
    data.floatArray = floatArray;
    data.frameIntArray = frameIntArray;
    data.frameFloatArray = frameFloatArray;
    data.frameArray = frameArray;
    data.timelineArray = timelineArray;
    data.frameIndices = frameIndices;
}

void SkeletonDataAsset::saveBinaryArray(const rt::SkeletonData& data) {
    intArray = data.intArray;
    floatArray = data.floatArray;
    frameIntArray = data.frameIntArray;
    frameFloatArray = data.frameFloatArray;
    frameArray = data.frameArray;
    timelineArray = data.timelineArray;
    frameIndices = data.frameIndices;
}

std::unique_ptr<rt::SkeletonData> SkeletonDataParser::loadSkeletonDataFromJSON(std::string_view text, float scale) {
    return rt::parseSkeletonText(text, scale);
}

std::unique_ptr<rt::SkeletonData> SkeletonDataParser::parseSkeletonData(std::span<const std::uint8_t> bytes,
                                                                        float scale) {
    // The size test comes first so that shorter input is never indexed past its end. Only bytes
    // starting with BWSK take the byte form; anything else, including empty input, goes to the
    // text parser.
    if (bytes.size() >= 4 && bytes[0] == 'B' && bytes[1] == 'W' && bytes[2] == 'S' && bytes[3] == 'K')
        return rt::parseSkeletonBytes(bytes, scale);
    return rt::parseSkeletonText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), scale);
}

}  // namespace bw::anim
