#pragma once

#include <string>
#include <vector>

#include "platform/anim/runtime/armature.h"
#include "platform/engine/affine_transform.h"
#include "platform/engine/vector3.h"
#include "platform/render/color.h"
#include "platform/render/geometry.h"

namespace bw::anim {

class MeshSkeletonRenderer;
class UISkeletonProxy;

// An image region of a skeleton in its atlas texture (a sprite name), with the texture's pixel size.
class UITextureData : public rt::TextureData {
public:
    std::string atlasTexture;
    int atlasWidth = 0;
    int atlasHeight = 0;
};

// The layer's slot: keeps what a renderer draws as quads in the slot's local space (final vertices, uvs
// 0..1 from the texture's top-left, colours) and the slot's local transform. Kinds differ only in where the
// base colour of their vertices comes from.
class LayerSlot : public rt::Slot {
public:
    bool _skewed = false;
    std::vector<render::Vec2> _uvs;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector3> _vertices2;
    std::vector<render::Rgba8> _colors;
    std::vector<int> triangles;
    bool isMesh = false;
    std::vector<engine::Vector3> finalVertices;
    std::vector<render::Vec2> finalUvs;
    std::vector<render::Rgba8> finalColors;
    bool isVisible = true;
    bool localIsDirty = true;
    engine::Vector3 localPosition;
    engine::Vector3 localScale = engine::Vector3::one();
    engine::Vector3 localEulerRotation;

    const engine::AffineTransform& getLocalTransformMatrix();
    bool hasDrawing() const {
        return isVisible && !finalVertices.empty() && finalUvs.size() == finalVertices.size() &&
               finalColors.size() == finalVertices.size();
    }
    void clear() override;

protected:
    virtual render::Color baseColor() const = 0;
    void onUpdateFrame() override;
    void onUpdateMesh() override;
    void onUpdateTransform() override;
    void onUpdateColor() override;
    void onUpdateVisible() override;

private:
    void buildFinalArrays();
    engine::AffineTransform localTransformMatrix_;
};

class NativeSlot : public LayerSlot {
public:
    MeshSkeletonRenderer* _proxy = nullptr;
    void returnToPool() override;
    void clear() override;

protected:
    render::Color baseColor() const override;
    void onDisplayChanged() override;
};

class UISlot : public LayerSlot {
public:
    // No renderer is kept: the widget reads slots itself.
    UISkeletonProxy* _proxy = nullptr;
    render::Color proxyColor = render::Color::white();
    void returnToPool() override;

protected:
    render::Color baseColor() const override { return proxyColor; }
    void onDisplayChanged() override;
};

class ISlotCreator {
public:
    virtual ~ISlotCreator() = default;
    virtual rt::Slot* createSlot() = 0;
};
class NativeSlotCreator : public ISlotCreator {
public:
    rt::Slot* createSlot() override;
};
class UISlotCreator : public ISlotCreator {
public:
    rt::Slot* createSlot() override;
};

}  // namespace bw::anim
