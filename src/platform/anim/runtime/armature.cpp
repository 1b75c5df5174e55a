/*
 * Poses a skeleton from packed keyframe data and tells its slots what to redraw. A clock tick
 * reaches the armature, whose animation moves its time on, reads the timelines at that frame and
 * writes offsets into bones and values into slots. The armature then sorts the slots, computes
 * bone matrices parent first, updates the slots from them and notifies the proxy. Setters mostly
 * just record values or mark something dirty, and the next armature update does the work.
 */
#include "platform/anim/runtime/armature.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/runtime/pool.h"

namespace bw::anim::rt {

// The inner map's translation goes through this map too: scale 2 with tx 10, times a plain shift
// of 3 in x, gives tx = 2 * 3 + 10 = 16. Swapping the operands gives a different result.
Matrix2D Matrix2D::operator*(const Matrix2D& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Matrix2D TransformValues::toMatrix() const {
    return {std::cos(rotation) * scaleX,
            std::sin(rotation) * scaleX,
            -std::sin(rotation + skew) * scaleY,
            std::cos(rotation + skew) * scaleY,
            x,
            y};
}

// Inverse of toMatrix up to equivalent angles. scaleX is never negative, so a mirror ends up in
// scaleY: a = -1, d = 1 gives rotation pi, scaleX 1, scaleY -1 and skew 0, which toMatrix turns
// back into the same matrix.
TransformValues TransformValues::fromMatrix(const Matrix2D& m) {
    TransformValues t;
    t.x = m.tx;
    t.y = m.ty;
    t.rotation = std::atan2(m.b, m.a);
    t.scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    const float det = m.a * m.d - m.b * m.c;
    t.scaleY = std::sqrt(m.c * m.c + m.d * m.d) * (det < 0.0f ? -1.0f : 1.0f);
    const float yAngle = std::atan2(-m.c * (det < 0.0f ? -1.0f : 1.0f), m.d * (det < 0.0f ? -1.0f : 1.0f));
    // Both angles lie within half a turn of zero, so their difference can reach almost a full
    // turn. The loops bring it back: 170 degrees minus -170 is 340, stored as -20.
    float skew = yAngle - t.rotation;
    constexpr float kPi = 3.14159265358979f;
    while (skew > kPi) skew -= 2.0f * kPi;
    while (skew < -kPi) skew += 2.0f * kPi;
    t.skew = skew;
    return t;
}

// ---- Bone

void Bone::init(const BoneData& data, Armature& armature) {
    data_ = &data;
    armature_ = &armature;
    animationPose = {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f};
}

// animationPose is not reset here; init does that before the bone is used again.
void Bone::clear() {
    data_ = nullptr;
    armature_ = nullptr;
    parent_ = nullptr;
    global_ = {};
    visible_ = true;
}

// Offsets are added and scales multiplied, so a pose of zeros and ones leaves the setup transform
// as it is. The parent must already have been updated in this pass, or the bone would follow its
// previous matrix.
bool Bone::update() {
    TransformValues local = TransformValues::fromArray(data_->transform);
    local.x += animationPose.x;
    local.y += animationPose.y;
    local.rotation += animationPose.rotation;
    local.skew += animationPose.skew;
    local.scaleX *= animationPose.scaleX;
    local.scaleY *= animationPose.scaleY;
    Matrix2D global = local.toMatrix();
    if (parent_) {
        const Matrix2D& p = parent_->globalMatrix();
        if (data_->inherit[1] && data_->inherit[2]) {
            global = p * global;
        } else {
            // Only the position follows the parent.
            p.apply(local.x, local.y, global.tx, global.ty);
        }
    }
    // An exact comparison, since any difference has to reach the slots. A new bone that lands on
    // the identity matrix reports no change; the armature's full update covers that case.
    const bool changed = global.a != global_.a || global.b != global_.b || global.c != global_.c ||
                         global.d != global_.d || global.tx != global_.tx || global.ty != global_.ty;
    global_ = global;
    return changed;
}

// ---- Slot

void Slot::init(const SlotData& data, Armature& armature, const std::vector<std::shared_ptr<DisplayData>>* displays) {
    data_ = &data;
    armature_ = &armature;
    displays_ = displays ? *displays : std::vector<std::shared_ptr<DisplayData>>{};
    displayIndex_ = data.displayIndex;
    // Differs from -1, the index for showing nothing, so the first update runs the display hooks
    // even for a slot that starts empty.
    shownIndex_ = -2;
    zOrder_ = data.zOrder;
    color_ = data.color;
    colorDirty_ = true;
    meshDirty_ = true;
    onInit();
}

void Slot::clear() {
    // Runs before the fields are reset, so a derived slot can still reach its data and armature
    // while it cleans up.
    onClear();
    data_ = nullptr;
    armature_ = nullptr;
    parent_ = nullptr;
    displays_.clear();
    displayIndex_ = -1;
    shownIndex_ = -2;
    deform_.clear();
    global_ = {};
    globalMatrix_ = {};
    visible_ = true;
}

// Only records the index. update compares it with shownIndex_ and runs the hooks once, however
// often the index changed in between.
void Slot::setDisplayIndex(int index) {
    displayIndex_ = index;
}

const DisplayData* Slot::display() const {
    if (displayIndex_ < 0 || displayIndex_ >= static_cast<int>(displays_.size())) return nullptr;
    return displays_[static_cast<std::size_t>(displayIndex_)].get();
}

const TextureData* Slot::textureData() const {
    const DisplayData* shown = display();
    return shown ? shown->texture.get() : nullptr;
}

bool Slot::isMeshDisplay() const {
    const DisplayData* shown = display();
    return shown && shown->type == DisplayType::Mesh;
}

bool Slot::isSkinnedMesh() const {
    const DisplayData* shown = display();
    return shown && shown->type == DisplayType::Mesh && shown->weight;
}

bool Slot::showsArmature() const {
    const DisplayData* shown = display();
    return shown && shown->type == DisplayType::Armature;
}

void Slot::setColorMultipliers(const std::array<float, 4>& multipliers) {
    if (color_.multipliers == multipliers) return;
    color_.multipliers = multipliers;
    colorDirty_ = true;
}

// Equal values leave the mesh clean, which spares a rebuild on frames where the deformation holds
// still.
void Slot::setDeform(const float* values, std::size_t count) {
    if (deform_.size() == count && std::equal(deform_.begin(), deform_.end(), values)) return;
    deform_.assign(values, values + count);
    meshDirty_ = true;
}

// Only image displays have a pivot here; others answer 0. A pivot of 0.5 on a region 100 wide,
// with armature scale 1 and texture scale 2, gives 100.
float Slot::pivotX() const {
    const DisplayData* shown = display();
    const TextureData* texture = textureData();
    if (!shown || !texture || shown->type != DisplayType::Image) return 0.0f;
    return shown->pivotX * texture->regionWidth * armature_->armatureData()->scale * texture->scale;
}

float Slot::pivotY() const {
    const DisplayData* shown = display();
    const TextureData* texture = textureData();
    if (!shown || !texture || shown->type != DisplayType::Image) return 0.0f;
    return shown->pivotY * texture->regionHeight * armature_->armatureData()->scale * texture->scale;
}

// The display switch comes first because it sets the dirty state that the later steps act on. A
// slot without a parent bone still gets its display, mesh and colour hooks, but no transform or
// visibility update.
void Slot::update(bool bonesChanged, bool fullUpdate) {
    bool transformDirty = bonesChanged || fullUpdate;
    if (shownIndex_ != displayIndex_) {
        shownIndex_ = displayIndex_;
        onDisplayChanged();
        onUpdateFrame();
        if (isMeshDisplay()) {
            const DisplayData* mesh = display();
            // Two floats for each weight entry, or for each vertex of an unweighted mesh, whose
            // vertex count is the first integer at meshOffset: 4 vertices give 8 zeros. applyPose
            // accepts only deformations of exactly this size.
            const std::size_t values =
                mesh->weight
                    ? 2u * static_cast<std::size_t>(mesh->weight->count)
                    : 2u * static_cast<std::size_t>(
                               armature_->armatureData()->parent->intArray[static_cast<std::size_t>(mesh->meshOffset)]);
            deform_.assign(values, 0.0f);
            meshDirty_ = true;
        }
        colorDirty_ = true;
        transformDirty = true;
    }
    // A skinned mesh depends on the bones as well as on its deformation, so it is rebuilt when any
    // bone moved even if its own values are clean.
    if (isMeshDisplay() && (meshDirty_ || (isSkinnedMesh() && (bonesChanged || fullUpdate)))) {
        meshDirty_ = false;
        onUpdateMesh();
    }
    if (parent_ && parent_->visible() != visible_) {
        visible_ = parent_->visible();
        onUpdateVisible();
    }
    if (transformDirty && parent_) {
        const DisplayData* shown = display();
        globalMatrix_ = shown ? parent_->globalMatrix() * TransformValues::fromArray(shown->transform).toMatrix()
                              : parent_->globalMatrix();
        // The matrix and its decomposed form are stored together before the hook runs, so a
        // derived slot can read either one.
        global_ = TransformValues::fromMatrix(globalMatrix_);
        onUpdateTransform();
    }
    if (colorDirty_) {
        colorDirty_ = false;
        onUpdateColor();
    }
}

// ---- Timelines

namespace {

// next is also -1 for a key that holds its value until the following one; progress then stays 0.
struct KeyAt {
    int key = 0;
    int next = -1;  // none past the last key
    float progress = 0.0f;
};

// One coordinate of a cubic curve from 0 to 1 with inner control values p1 and p2. With p1 = 0, p2
// = 1 and t = 0.5 it gives 0.375 + 0.125 = 0.5.
float bezier(float t, float p1, float p2) {
    const float u = 1.0f - t;
    return 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t;
}

// Finds the curve parameter whose x matches by halving the range 20 times, to about a millionth,
// then returns y there. This needs x to rise along the curve, so c[0] and c[2] belong in 0 to 1.
// c[1] and c[3] may lie outside, which lets the progress overshoot.
float curveProgress(const SkeletonData& data, int curveOffset, float x) {
    const float* c = &data.frameFloatArray[static_cast<std::size_t>(curveOffset)];
    float lo = 0.0f;
    float hi = 1.0f;
    for (int i = 0; i < 20; ++i) {
        const float mid = 0.5f * (lo + hi);
        (bezier(mid, c[0], c[2]) < x ? lo : hi) = mid;
    }
    return bezier(0.5f * (lo + hi), c[1], c[3]);
}

// The timeline header holds the key count, the offset of the values, the number of values per key,
// then one frameArray offset per key. A key starts with its frame and its tween kind: 0 holds, 2
// follows a curve whose packed offset comes next, others are linear. With keys at frames 0 and 10,
// frame 4 gives key 0 and linear progress 0.4.
KeyAt locate(const SkeletonData& data, const TimelineData& timeline, const AnimationData& animation, float frame) {
    const std::uint16_t* header = &data.timelineArray[static_cast<std::size_t>(timeline.offset)];
    const int keyCount = header[0];
    // Times summed frame by frame fall a hair short of whole frames: a key counts from a thousandth before it.
    const int whole =
        std::clamp(static_cast<int>(std::floor(frame + 1e-3f)), 0, static_cast<int>(animation.frameCount));
    KeyAt at;
    // frameIndices maps each whole frame to the key in force there. The clamp lets whole equal
    // frameCount, reached by the end pose, so a timeline needs frameCount + 1 entries.
    at.key = static_cast<int>(data.frameIndices[static_cast<std::size_t>(timeline.frameIndicesOffset + whole)]);
    const std::int16_t* key = &data.frameArray[header[3 + at.key]];
    if (at.key + 1 >= keyCount || key[1] == 0) return at;
    const std::int16_t* next = &data.frameArray[header[3 + at.key + 1]];
    at.next = at.key + 1;
    // The clamp matters just before a key: frame 9.9995 already selects the key at 10, and the raw
    // progress would be slightly negative.
    const float linear = std::clamp((frame - key[0]) / static_cast<float>(next[0] - key[0]), 0.0f, 1.0f);
    at.progress = key[1] == 2 ? curveProgress(data, unpackOffset(key[2]), linear) : linear;
    return at;
}

// The interpolated float values of a timeline, `count` of them.
void floatValues(const SkeletonData& data, const TimelineData& timeline, const AnimationData& animation, float frame,
                 float* out) {
    const std::uint16_t* header = &data.timelineArray[static_cast<std::size_t>(timeline.offset)];
    const int perKey = header[2];
    const KeyAt at = locate(data, timeline, animation, frame);
    // Values of successive keys lie side by side, so the next key's begin perKey floats further
    // on. out must have room for perKey floats.
    const float* from = &data.frameFloatArray[header[1] + static_cast<std::size_t>(at.key * perKey)];
    if (at.next < 0) {
        std::copy(from, from + perKey, out);
        return;
    }
    const float* to = from + perKey;
    for (int i = 0; i < perKey; ++i) out[i] = from[i] + (to[i] - from[i]) * at.progress;
}

// Integer values are never blended; they switch at the key. The pointer leads into the skeleton
// data, so it is valid only as long as that data.
const std::int16_t* intValues(const SkeletonData& data, const TimelineData& timeline, const AnimationData& animation,
                              float frame) {
    const std::uint16_t* header = &data.timelineArray[static_cast<std::size_t>(timeline.offset)];
    const KeyAt at = locate(data, timeline, animation, frame);
    return &data.frameIntArray[header[1] + static_cast<std::size_t>(at.key * header[2])];
}

}  // namespace

// ---- Animation

float AnimationState::poseTime() const {
    const float duration = data_->duration;
    if (duration <= 0.0f) return 0.0f;
    // Without this the remainder would wrap a finished play to its first frame: duration 2 played
    // twice ends at time 4, whose remainder is 0, while the pose should stay at 2.
    if (isCompleted()) return duration;
    return std::fmod(time_, duration);
}

// An unknown name leaves the running state untouched. Otherwise the old state is destroyed, so
// pointers to it kept from earlier calls become invalid. A playTimes of 0 never completes.
AnimationState* Animation::play(const std::string& name, int playTimes) {
    const AnimationData* data = armature_.armatureData()->animation(name);
    if (!data) return nullptr;
    state_ = std::make_unique<AnimationState>();
    state_->data_ = data;
    state_->playTimes_ = playTimes < 0 ? data->playTimes : static_cast<unsigned>(playTimes);
    state_->playing_ = true;
    applyPose();
    // A step of 0 skips the animation's own advance and only carries the new pose into bones,
    // slots and proxy, so listeners to the start event find it in place.
    armature_.advanceTime(0.0f);
    EventObject event{"start", name, &armature_};
    if (IArmatureProxy* proxy = armature_.proxy(); proxy && proxy->hasDBEventListener(event.type))
        proxy->dispatchDBEvent(event.type, event);
    // Read after the event, so if a listener started another animation, the caller gets that newer
    // state.
    return state_.get();
}

// A stopped state no longer advances, so it raises no complete event.
void Animation::stop(const std::string& name) {
    if (state_ && (name.empty() || state_->name() == name)) state_->playing_ = false;
}

std::vector<std::string> Animation::animationNames() const {
    return armature_.armatureData()->animationNames;
}

// The guard makes complete fire once, on the step that crosses the end, after the end pose is
// applied. The event comes last because a listener may call play, which replaces state_.
void Animation::advanceTime(float seconds) {
    if (!state_ || !state_->isPlaying()) return;
    state_->time_ += seconds * state_->data_->scale;
    applyPose();
    if (state_->isCompleted()) {
        EventObject event{"complete", state_->name(), &armature_};
        if (IArmatureProxy* proxy = armature_.proxy(); proxy && proxy->hasDBEventListener(event.type))
            proxy->dispatchDBEvent(event.type, event);
    }
}

void Animation::applyPose() {
    const AnimationData& data = *state_->data_;
    const SkeletonData& skeleton = *armature_.armatureData()->parent;
    // Seconds become fractional frames: 0.5 s at 24 frames per second is frame 12.
    const float frame = state_->poseTime() * static_cast<float>(armature_.armatureData()->frameRate);
    // Room for the widest fixed timeline, the four colour multipliers; a bone timeline must not
    // have more values per key than this.
    float values[4];
    for (Bone* bone : armature_.bones()) {
        // Bones return to the setup pose on each pass, so channels without a timeline do not keep
        // values from an earlier animation. Slots are not reset: one without a timeline keeps its
        // current display, colour and deformation.
        bone->animationPose = {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f};
        auto timelines = data.boneTimelines.find(bone->data()->name);
        if (timelines == data.boneTimelines.end()) continue;
        for (const TimelineData& timeline : timelines->second) {
            floatValues(skeleton, timeline, data, frame, values);
            switch (timeline.type) {
                case TimelineType::BoneTranslate:
                    bone->animationPose.x = values[0];
                    bone->animationPose.y = values[1];
                    break;
                case TimelineType::BoneRotate:
                    bone->animationPose.rotation = values[0];
                    break;
                case TimelineType::BoneScale:
                    bone->animationPose.scaleX = values[0];
                    bone->animationPose.scaleY = values[1];
                    break;
                default:
                    break;
            }
        }
    }
    std::vector<float> deform;
    for (Slot* slot : armature_.slots()) {
        auto timelines = data.slotTimelines.find(slot->data()->name);
        if (timelines == data.slotTimelines.end()) continue;
        for (const TimelineData& timeline : timelines->second) {
            switch (timeline.type) {
                case TimelineType::SlotDisplay:
                    slot->setDisplayIndex(intValues(skeleton, timeline, data, frame)[0]);
                    break;
                case TimelineType::SlotColor:
                    floatValues(skeleton, timeline, data, frame, values);
                    slot->setColorMultipliers({values[0], values[1], values[2], values[3]});
                    break;
                case TimelineType::SlotDeform:
                    deform.resize(skeleton.timelineArray[static_cast<std::size_t>(timeline.offset) + 2]);
                    floatValues(skeleton, timeline, data, frame, deform.data());
                    if (slot->isMeshDisplay() && deform.size() == slot->deformVertices().size())
                        slot->setDeform(deform.data(), deform.size());
                    break;
                default:
                    break;
            }
        }
    }
    if (data.zOrderTimeline) {
        // The values follow the setup order in sortedSlots, not the current draw order of slots_,
        // hence the lookup by name. sortSlots only sets a flag; the sorting waits for the
        // armature's update.
        const std::int16_t* order = intValues(skeleton, *data.zOrderTimeline, data, frame);
        const auto& setup = armature_.armatureData()->sortedSlots;
        for (std::size_t i = 0; i < setup.size(); ++i) {
            if (Slot* slot = armature_.slot(setup[i]->name); slot && slot->zOrder() != order[i]) {
                slot->setZOrder(order[i]);
                armature_.sortSlots();
            }
        }
    }
}

// ---- Armature

void Armature::init(const ArmatureData& data, IArmatureProxy& proxy, std::shared_ptr<Runtime> runtime) {
    data_ = &data;
    proxy_ = &proxy;
    runtime_ = std::move(runtime);
    fullUpdate_ = true;
    slotOrderDirty_ = true;
    // Comes last so that the proxy receives an armature whose data, proxy and runtime are already
    // set.
    proxy_->dbInit(*this);
}

// Only forgets the bones and slots; dispose is what returns them to their pools.
void Armature::clear() {
    animation_.clear();
    bones_.clear();
    slots_.clear();
    data_ = nullptr;
    proxy_ = nullptr;
    runtime_.reset();
    flipX = flipY = false;
}

// The clock goes first, while runtime_ is still there to reach it. The armature returns itself to
// the pool as the last step, so the caller must not use it afterwards.
void Armature::dispose() {
    if (runtime_) runtime_->clock().remove(*this);
    for (Slot* slot : slots_) slot->returnToPool();
    for (Bone* bone : bones_) Pool<Bone>::instance().giveBack(bone);
    slots_.clear();
    bones_.clear();
    if (proxy_) proxy_->dbClear();
    Pool<Armature>::instance().giveBack(this);
}

Bone* Armature::bone(const std::string& name) const {
    for (Bone* bone : bones_)
        if (bone->data()->name == name) return bone;
    return nullptr;
}

Slot* Armature::slot(const std::string& name) const {
    for (Slot* slot : slots_)
        if (slot->data()->name == name) return slot;
    return nullptr;
}

// The parent is looked up among bones already added, so parents must be added first; an unknown
// name makes the bone a root. This also gives bones_ the parent-first order that the update relies
// on.
void Armature::addBone(Bone& bone, const std::string& parentName) {
    bone.setParent(parentName.empty() ? nullptr : this->bone(parentName));
    bones_.push_back(&bone);
    fullUpdate_ = true;
}

// The bone must have been added already; otherwise the slot has no parent and its transform is
// never computed.
void Armature::addSlot(Slot& slot, const std::string& parentBoneName) {
    slot.setParent(bone(parentBoneName));
    slots_.push_back(&slot);
    slotOrderDirty_ = true;
    fullUpdate_ = true;
}

void Armature::advanceTime(float seconds) {
    if (!data_) return;
    // A complete listener may start another animation in here, which runs a nested update of this
    // armature before the outer one goes on.
    if (seconds != 0.0f) animation_.advanceTime(seconds);
    if (slotOrderDirty_) {
        // Stable, so slots with equal z-order keep their relative order instead of swapping from
        // one sort to the next.
        std::ranges::stable_sort(slots_, {}, &Slot::zOrder);
        slotOrderDirty_ = false;
    }
    bool bonesChanged = false;
    // update() has to stand on the left: with the operands swapped, the first changed bone would
    // short-circuit the rest and leave their matrices old.
    for (Bone* bone : bones_) bonesChanged = bone->update() || bonesChanged;
    for (Slot* slot : slots_) slot->update(bonesChanged, fullUpdate_);
    fullUpdate_ = false;
    if (proxy_) proxy_->dbUpdate();
}

// ---- Clock

void Clock::add(Armature& armature) {
    // A second entry would advance the armature twice per tick. The clock stores plain pointers
    // and does not own the armatures.
    if (!contains(armature)) armatures_.push_back(&armature);
}

void Clock::remove(Armature& armature) {
    std::erase(armatures_, &armature);
}

bool Clock::contains(const Armature& armature) const {
    return std::ranges::find(armatures_, &armature) != armatures_.end();
}

void Clock::advanceTime(float seconds) {
    time_ += seconds;
    // Iterates over a copy because listeners may add or remove armatures during the pass. One
    // added now waits for the next tick; one removed now may still be visited, and if it was
    // cleared its null data_ makes the call return at once.
    const std::vector<Armature*> current = armatures_;
    for (Armature* armature : current) armature->advanceTime(seconds);
}

}  // namespace bw::anim::rt
