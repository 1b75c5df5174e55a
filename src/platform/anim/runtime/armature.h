#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/runtime/skeleton_data.h"

// The runtime's objects: armatures of bones and slots, played by animation states on a clock.
namespace bw::anim::rt {

// (x, y) -> (a x + c y + tx, b x + d y + ty); y up.
struct Matrix2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
    void apply(float x, float y, float& outX, float& outY) const {
        outX = a * x + c * y + tx;
        outY = b * x + d * y + ty;
    }
    // This map after `inner`.
    Matrix2D operator*(const Matrix2D& inner) const;
};

// A decomposed transform: rotation and skew in radians, counter-clockwise.
struct TransformValues {
    float x = 0.0f, y = 0.0f, skew = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    static TransformValues fromArray(const std::array<float, 6>& t) { return {t[0], t[1], t[2], t[3], t[4], t[5]}; }
    Matrix2D toMatrix() const;
    static TransformValues fromMatrix(const Matrix2D& m);
};

class Armature;
class Slot;
struct EventObject {
    std::string type;  // "start", "complete"
    std::string animationName;
    Armature* armature = nullptr;
};

// What the runtime needs from whoever shows an armature.
class IArmatureProxy {
public:
    virtual ~IArmatureProxy() = default;
    virtual void dbInit(Armature& armature) = 0;
    virtual void dbClear() = 0;
    // The armature changed and wants to be drawn again.
    virtual void dbUpdate() = 0;
    virtual void dispose(bool disposeProxy) = 0;
    virtual bool hasDBEventListener(const std::string& type) const = 0;
    virtual void dispatchDBEvent(const std::string& type, const EventObject& event) = 0;
};

class Bone {
public:
    void init(const BoneData& data, Armature& armature);
    void clear();

    const BoneData* data() const { return data_; }
    Bone* parent() const { return parent_; }
    void setParent(Bone* parent) { parent_ = parent; }
    const Matrix2D& globalMatrix() const { return global_; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Offsets from the setup pose that the animation sets each update.
    TransformValues animationPose;
    // Computes the global matrix from the parent's (already updated); answers whether it changed.
    bool update();

private:
    const BoneData* data_ = nullptr;
    Armature* armature_ = nullptr;
    Bone* parent_ = nullptr;
    Matrix2D global_;
    bool visible_ = true;
};

// A slot of the runtime. Renderer layers derive their slot kinds from it and draw through its hooks.
class Slot {
public:
    virtual ~Slot() = default;

    void init(const SlotData& data, Armature& armature, const std::vector<std::shared_ptr<DisplayData>>* displays);
    virtual void clear();
    // Gives the slot back to the pool of its own kind.
    virtual void returnToPool() = 0;

    const SlotData* data() const { return data_; }
    Armature* armature() const { return armature_; }
    Bone* parent() const { return parent_; }
    void setParent(Bone* parent) { parent_ = parent; }
    const std::vector<std::shared_ptr<DisplayData>>& displayList() const { return displays_; }
    int displayIndex() const { return displayIndex_; }
    void setDisplayIndex(int index);
    // The display shown, or none (index -1 or past the list).
    const DisplayData* display() const;
    const TextureData* textureData() const;
    bool isMeshDisplay() const;
    bool isSkinnedMesh() const;
    bool showsArmature() const;
    int zOrder() const { return zOrder_; }
    void setZOrder(int z) { zOrder_ = z; }
    const ColorTransform& colorTransform() const { return color_; }
    void setColorMultipliers(const std::array<float, 4>& multipliers);
    const std::vector<float>& deformVertices() const { return deform_; }
    void setDeform(const float* values, std::size_t count);
    // The slot's global transform (bone, then display transform).
    const TransformValues& global() const { return global_; }
    const Matrix2D& globalMatrix() const { return globalMatrix_; }
    // The image display's pivot in armature units, from its region's bottom-left.
    float pivotX() const;
    float pivotY() const;

    // Run by the armature's update.
    void update(bool bonesChanged, bool fullUpdate);

protected:
    virtual void onInit() {}
    virtual void onClear() {}
    virtual void onDisplayChanged() {}
    virtual void onUpdateFrame() {}
    virtual void onUpdateMesh() {}
    virtual void onUpdateTransform() {}
    virtual void onUpdateColor() {}
    virtual void onUpdateVisible() {}

private:
    const SlotData* data_ = nullptr;
    Armature* armature_ = nullptr;
    Bone* parent_ = nullptr;
    std::vector<std::shared_ptr<DisplayData>> displays_;
    int displayIndex_ = -1;
    int shownIndex_ = -2;
    int zOrder_ = 0;
    ColorTransform color_;
    std::vector<float> deform_;
    TransformValues global_;
    Matrix2D globalMatrix_;
    bool colorDirty_ = true;
    bool meshDirty_ = true;
    bool visible_ = true;
};

class AnimationState {
public:
    const AnimationData* data() const { return data_; }
    const std::string& name() const { return data_->name; }
    float currentTime() const { return time_; }
    unsigned playTimes() const { return playTimes_; }
    bool isPlaying() const { return playing_ && !isCompleted(); }
    bool isCompleted() const { return playTimes_ > 0 && time_ >= data_->duration * static_cast<float>(playTimes_); }
    // The time within one run at which the pose is taken.
    float poseTime() const;

private:
    friend class Animation;
    const AnimationData* data_ = nullptr;
    float time_ = 0.0f;
    unsigned playTimes_ = 1;
    bool playing_ = false;
};

// An armature's animation controller: one state at a time.
class Animation {
public:
    explicit Animation(Armature& armature) : armature_(armature) {}

    // Starts the animation from time 0 and applies that pose at once; `playTimes` -1 takes the data's.
    // None for a name the armature lacks.
    AnimationState* play(const std::string& name, int playTimes = -1);
    // Stops the named animation, or all for "": the pose stays.
    void stop(const std::string& name = {});
    bool isPlaying() const { return state_ && state_->isPlaying(); }
    bool isCompleted() const { return state_ && state_->isCompleted(); }
    AnimationState* lastAnimationState() const { return state_.get(); }
    std::vector<std::string> animationNames() const;

    void advanceTime(float seconds);
    void clear() { state_.reset(); }

private:
    void applyPose();

    Armature& armature_;
    std::unique_ptr<AnimationState> state_;
};

class Runtime;

class Armature {
public:
    Armature() : animation_(*this) {}
    void init(const ArmatureData& data, IArmatureProxy& proxy, std::shared_ptr<Runtime> runtime);
    void clear();
    // Leaves its clock, gives bones, slots and itself back to their pools and clears the proxy.
    void dispose();

    const ArmatureData* armatureData() const { return data_; }
    IArmatureProxy* proxy() const { return proxy_; }
    Runtime* runtime() const { return runtime_.get(); }
    Animation& animation() { return animation_; }
    const std::vector<Bone*>& bones() const { return bones_; }
    // Sorted by z-order, ascending.
    const std::vector<Slot*>& slots() const { return slots_; }
    Bone* bone(const std::string& name) const;
    Slot* slot(const std::string& name) const;
    bool flipX = false;
    bool flipY = false;

    void addBone(Bone& bone, const std::string& parentName);
    void addSlot(Slot& slot, const std::string& parentBoneName);
    // The next update recomputes every bone and slot.
    void invalidUpdate() { fullUpdate_ = true; }
    void sortSlots() { slotOrderDirty_ = true; }
    void advanceTime(float seconds);

private:
    const ArmatureData* data_ = nullptr;
    IArmatureProxy* proxy_ = nullptr;
    std::shared_ptr<Runtime> runtime_;
    Animation animation_;
    std::vector<Bone*> bones_;
    std::vector<Slot*> slots_;
    bool fullUpdate_ = true;
    bool slotOrderDirty_ = true;
};

// Advances the armatures added to it.
class Clock {
public:
    void add(Armature& armature);
    void remove(Armature& armature);
    bool contains(const Armature& armature) const;
    void advanceTime(float seconds);
    float time() const { return time_; }

private:
    std::vector<Armature*> armatures_;
    float time_ = 0.0f;
};

// One runtime instance: a clock for the armatures made with it.
class Runtime {
public:
    Clock& clock() { return clock_; }

private:
    Clock clock_;
};

}  // namespace bw::anim::rt
