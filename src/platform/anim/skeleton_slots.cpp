/*
 * Turns the slots of an armature into quads a renderer can draw. onUpdateFrame builds the source
 * vertices and uvs from the texture region or mesh, onUpdateMesh moves the vertices by bones or
 * deformation, and onUpdateTransform sets the local transform and shears meshes. Vertices pass
 * from _vertices, the unsheared source, to _vertices2 and on to the final arrays, so a step that
 * changes one has to refresh those after it. Slots come from pools and go back to them, so clear
 * resets their state.
 */
#include "platform/anim/skeleton_slots.h"

#include <cmath>
#include <numbers>

#include "platform/anim/mesh_skeleton_renderer.h"
#include "platform/anim/runtime/pool.h"

namespace bw::anim {

namespace {

// Turns the runtime's radians into the degrees used by the Euler angles.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

render::Rgba8 truncated(float r, float g, float b, float a) {
    // Clamped before the cast, because converting a float outside the byte range is undefined.
    // Fractions are cut, not rounded: 0.5 gives 127.5 and then 127, while 1.2 gives 306 and then
    // 255.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v * 255.0f, 0.0f, 255.0f)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace

void LayerSlot::clear() {
    rt::Slot::clear();
    _skewed = false;
    _uvs.clear();
    _vertices.clear();
    _vertices2.clear();
    _colors.clear();
    triangles.clear();
    isMesh = false;
    finalVertices.clear();
    finalUvs.clear();
    finalColors.clear();
    isVisible = true;
    // The cached matrix itself is not reset; this flag makes the next getLocalTransformMatrix
    // rebuild it.
    localIsDirty = true;
    localPosition = {};
    localScale = engine::Vector3::one();
    localEulerRotation = {};
}

void LayerSlot::onUpdateFrame() {
    const auto* texture = dynamic_cast<const UITextureData*>(textureData());
    _vertices.clear();
    _uvs.clear();
    triangles.clear();
    // Without a usable texture the slot is hidden and its output emptied. The atlas size is tested
    // here because it is the divisor of all uvs below.
    if (!texture || displayIndex() < 0 || texture->atlasWidth <= 0 || texture->atlasHeight <= 0) {
        isVisible = false;
        localPosition.x = 0.0f;
        localPosition.y = 0.0f;
        localIsDirty = true;
        finalVertices.clear();
        finalUvs.clear();
        finalColors.clear();
        return;
    }
    isVisible = !parent() || parent()->visible();
    const float W = static_cast<float>(texture->atlasWidth);
    const float H = static_cast<float>(texture->atlasHeight);
    const float rx = texture->regionX, ry = texture->regionY, rw = texture->regionWidth, rh = texture->regionHeight;
    const float s = armature()->armatureData()->scale * texture->scale;
    isMesh = isMeshDisplay();
    if (!isMesh) {
        const float px = pivotX(), py = pivotY();
        // Corners run bottom-left, bottom-right, top-right, top-left. Take a 100 by 50 region at
        // (10, 20) in a 200 by 200 atlas, scale 1, pivot (50, 25): the first corner is (-50, -25)
        // with uv (0.05, 0.35), the third is (50, 25) with uv (0.55, 0.1).
        for (const auto& [u, v] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}) {
            _vertices.push_back({u * rw * s - px, v * rh * s - py, 0.0f});
            // v runs up from the region's bottom; uvs run down from the texture's top.
            _uvs.push_back({(rx + u * rw) / W, (ry + (1.0f - v) * rh) / H});
        }
    } else {
        const rt::SkeletonData& data = *armature()->armatureData()->parent;
        // The mesh header holds the vertex count, the triangle count and a packed float offset;
        // corner indices start at its fifth entry. The floats hold all positions first and then
        // all uvs, so with four vertices the second one has its position at f + 2 and its uv at f
        // + 10.
        const std::size_t offset = static_cast<std::size_t>(display()->meshOffset);
        const int n = data.intArray[offset];
        const int t = data.intArray[offset + 1];
        const std::size_t f = static_cast<std::size_t>(rt::unpackOffset(data.intArray[offset + 2]));
        for (int i = 0; i < n; ++i) {
            const std::size_t at = f + 2 * static_cast<std::size_t>(i);
            _vertices.push_back({s * data.floatArray[at], s * data.floatArray[at + 1], 0.0f});
            const std::size_t uv = f + 2 * static_cast<std::size_t>(n) + 2 * static_cast<std::size_t>(i);
            _uvs.push_back({(rx + data.floatArray[uv] * rw) / W, (ry + data.floatArray[uv + 1] * rh) / H});
        }
        for (int i = 0; i < 3 * t; ++i) triangles.push_back(data.intArray[offset + 4 + static_cast<std::size_t>(i)]);
    }
    // Starts again without shear. Colours follow the final arrays, since one colour is made per
    // final vertex.
    _vertices2 = _vertices;
    buildFinalArrays();
    onUpdateColor();
}

void LayerSlot::onUpdateMesh() {
    // Depends on onUpdateFrame having filled _vertices; this method changes positions but not uvs
    // or triangles.
    if (!isMeshDisplay() || _vertices.empty()) return;
    const rt::ArmatureData& armatureData = *armature()->armatureData();
    const rt::SkeletonData& data = *armatureData.parent;
    const float s = armatureData.scale;
    const std::vector<float>& d = deformVertices();
    const rt::DisplayData& mesh = *display();
    if (mesh.weight) {
        const std::size_t wo = static_cast<std::size_t>(mesh.weight->offset);
        const int n = data.intArray[wo];
        const int boneCount = data.intArray[wo + 1];
        std::size_t floats = static_cast<std::size_t>(rt::unpackOffset(data.intArray[wo + 2]));
        // The mesh's own bone list lies between the header and the vertex records. With two bones,
        // the first vertex record starts at wo + 5.
        std::size_t at = wo + 3 + static_cast<std::size_t>(boneCount);
        std::size_t pair = 0;
        const std::vector<rt::Bone*>& bones = armature()->bones();
        for (int v = 0; v < n && static_cast<std::size_t>(v) < _vertices.size(); ++v) {
            const int k = data.intArray[at++];
            float x = 0.0f, y = 0.0f;
            // pair and floats run on across vertices: each influence has its own x, y, weight
            // triple and its own deformation pair. Resetting them per vertex would read the first
            // vertex's data again.
            for (int j = 0; j < k; ++j, ++pair, floats += 3) {
                // Two lookups: the record names a place in the mesh's bone list, and that entry is
                // the index into the armature's bones.
                const int boneIndex = data.intArray[wo + 3 + static_cast<std::size_t>(data.intArray[at++])];
                const rt::Bone* bone = bones[static_cast<std::size_t>(boneIndex)];
                const float dx = 2 * pair + 1 < d.size() ? d[2 * pair] : 0.0f;
                const float dy = 2 * pair + 1 < d.size() ? d[2 * pair + 1] : 0.0f;
                float bx = 0.0f, by = 0.0f;
                bone->globalMatrix().apply(s * data.floatArray[floats] + dx, s * data.floatArray[floats + 1] + dy, bx,
                                           by);
                // Sums the bones' results by weight: x values 10 and 20 with weights 0.75 and 0.25
                // give 12.5.
                x += data.floatArray[floats + 2] * bx;
                y += data.floatArray[floats + 2] * by;
            }
            _vertices[static_cast<std::size_t>(v)] = {x, y, 0.0f};
        }
    } else if (!d.empty()) {
        // Offsets are added to the stored rest positions and not to the last result, so repeated
        // updates do not pile up. At scale 2, rest (3, 4) with offset (0.5, -1) gives (6.5, 7).
        const std::size_t offset = static_cast<std::size_t>(mesh.meshOffset);
        const std::size_t f = static_cast<std::size_t>(rt::unpackOffset(data.intArray[offset + 2]));
        for (std::size_t i = 0; i < _vertices.size() && 2 * i + 1 < d.size(); ++i)
            _vertices[i] = {s * data.floatArray[f + 2 * i] + d[2 * i],
                            s * data.floatArray[f + 2 * i + 1] + d[2 * i + 1], 0.0f};
    }
    _vertices2 = _vertices;
    buildFinalArrays();
}

void LayerSlot::buildFinalArrays() {
    finalVertices.clear();
    finalUvs.clear();
    if (!isMesh) {
        finalVertices = _vertices2;
        finalUvs = _uvs;
    } else {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // Each triangle becomes a quad with its last corner repeated: 0, 1, 2, 0, 2, 3 is
            // emitted as 0, 1, 2, 2, 0, 2, 3, 3.
            for (const std::size_t corner : {i, i + 1, i + 2, i + 2}) {
                const std::size_t index = static_cast<std::size_t>(triangles[corner]);
                finalVertices.push_back(_vertices2[index]);
                finalUvs.push_back(_uvs[index]);
            }
        }
    }
    if (finalColors.size() != finalVertices.size()) onUpdateColor();
}

void LayerSlot::onUpdateColor() {
    finalColors.clear();
    // Leaving the colours empty makes hasDrawing false, so a slot showing a child armature draws
    // nothing itself.
    if (showsArmature()) return;
    const render::Color base = baseColor();
    const auto& m = colorTransform().multipliers;
    finalColors.assign(finalVertices.size(), truncated(base.r * m[0], base.g * m[1], base.b * m[2], base.a * m[3]));
}

void LayerSlot::onUpdateVisible() {
    isVisible = parent() && parent()->visible() && textureData() != nullptr;
}

void LayerSlot::onUpdateTransform() {
    localIsDirty = true;
    // Skinned vertices already include the bones' global matrices, so applying the slot's own
    // transform would move them twice. Only z is kept.
    if (isSkinnedMesh()) {
        localPosition = {0.0f, 0.0f, localPosition.z};
        localEulerRotation = {};
        localScale = engine::Vector3::one();
        return;
    }
    const rt::TransformValues& g = global();
    const bool flipX = armature()->flipX, flipY = armature()->flipY;
    localPosition = {g.x, g.y, localPosition.z};
    float z = g.rotation * kDegrees;
    if (showsArmature()) {
        if (flipX != flipY) z = -z;
        localEulerRotation = {0.0f, 0.0f, z};
    } else {
        localEulerRotation = {flipY ? 180.0f : 0.0f, flipX ? 180.0f : 0.0f, z};
    }
    // Applied on top of the angles set above. For a rotation of 30 degrees, flipX alone gives an
    // image z = 150 with a half turn about y, and a child armature z = 210; both flips give 210
    // for either.
    if (flipX && flipY)
        localEulerRotation.z += 180.0f;
    else if (flipX)
        localEulerRotation.z = 180.0f - localEulerRotation.z;
    else if (flipY)
        localEulerRotation.z = -localEulerRotation.z;
    if (isMeshDisplay()) {
        // Skew is folded into the vertices: a y axis turned by `skew` from the rotation; flips mirror it.
        const float shear = flipX != flipY ? g.skew : -g.skew;
        const bool skewed = shear < -0.01f || shear > 0.01f;
        // _skewed remembers the previous state, so a mesh whose skew drops below the threshold is
        // rebuilt once more and does not keep its old shear.
        if (skewed || _skewed) {
            _skewed = skewed;
            _vertices2 = _vertices;
            const float sine = std::sin(shear), cosine = std::cos(shear);
            for (engine::Vector3& v : _vertices2) {
                const float x = g.scaleX < 0.0f ? -v.x : v.x;
                v = {x + v.y * sine, v.y * cosine, v.z};
            }
            buildFinalArrays();
        }
    }
    localScale = {g.scaleX, g.scaleY, 1.0f};
}

const engine::AffineTransform& LayerSlot::getLocalTransformMatrix() {
    // Code that sets the local position, rotation or scale directly must also set localIsDirty, or
    // the old matrix is returned.
    if (localIsDirty) {
        localTransformMatrix_ =
            engine::AffineTransform::fromTranslationRotationScale(localPosition, localEulerRotation, localScale);
        localIsDirty = false;
    }
    return localTransformMatrix_;
}

void NativeSlot::returnToPool() {
    rt::Pool<NativeSlot>::instance().giveBack(this);
}

void NativeSlot::clear() {
    LayerSlot::clear();
    // Drops the renderer pointer, so a reused slot does not refer to the renderer of its previous
    // armature.
    _proxy = nullptr;
}

render::Color NativeSlot::baseColor() const {
    return _proxy ? _proxy->color : render::Color::white();
}

void NativeSlot::onDisplayChanged() {
    // Another kind of proxy gives null, and baseColor then falls back to white, leaving the colour
    // to the multipliers alone.
    _proxy = dynamic_cast<MeshSkeletonRenderer*>(armature()->proxy());
}

void UISlot::returnToPool() {
    rt::Pool<UISlot>::instance().giveBack(this);
}

void UISlot::onDisplayChanged() {
    proxyColor = render::Color::white();
}

rt::Slot* NativeSlotCreator::createSlot() {
    // The slot goes back through returnToPool, which hands it to the same pool, and is not to be
    // deleted by the caller.
    return rt::Pool<NativeSlot>::instance().take();
}

rt::Slot* UISlotCreator::createSlot() {
    return rt::Pool<UISlot>::instance().take();
}

}  // namespace bw::anim
