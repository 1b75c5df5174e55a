#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/anim/runtime/skeleton_data.h"
#include "platform/json/node.h"

// The export form of skeleton data and the layout of the runtime's packed arrays.
//
// Text form (JSON; y up; angles in degrees; times in frames at the armature's frame rate):
// {"name", "version", "frameRate",
//  "armature": [{"name", "frameRate", "scale", "canvas": {"x", "y", "width", "height"} (bottom-left, size),
//    "defaultAnimation", "defaultSkin",
//    "bone": [{"name", "parent", "length", "inherit": {"translation", "rotation", "scale", "reflection"},
//              "transform": {"x", "y", "skew", "rotation", "scaleX", "scaleY"}}]   (parents first),
//    "slot": [{"name", "parent", "blendMode", "displayIndex", "zOrder",
//              "color": {"aO", "rO", "gO", "bO", "rM", "gM", "bM", "aM"}}],
//    "skin": [{"name", "slot": [{"name", "display": [
//       {"type": "image", "name", "path", "transform": {...}, "pivot": {"x", "y"}} (0..1 from bottom-left),
//       {"type": "armature", "name", "path", "transform": {...}},
//       {"type": "boundingBox", "name", "boxType", "width", "height"},
//       {"type": "mesh", "name", "path", "vertices": [x, y, ...], "uvs": [u, v, ...] (v from the region's top),
//        "triangles": [i, j, k, ...],
//        "weights": [per vertex: k, then k times bone index, x, y, weight] (bone-local positions)}]}]}],
//    "animation": [{"name", "duration", "playTimes" (0 endless; default 1), "fadeInTime", "scale",
//      "bone": [{"name", "translate": [key], "rotate": [key], "scale": [key]}],
//      "slot": [{"name", "display": [key], "color": [key]}],
//      "deform": [{"slot", "frames": [key with "vertices": [dx, dy, ...]]}],
//      "zOrder": [key with "order": [z-order of each slot, in slot order]] (stepped)}]}]}
// A key is {"frame", "tween": "linear" (default), "stepped" or "curve", "curve": [x1, y1, x2, y2]} with its
// values: translate "x", "y"; rotate "rotate"; scale "x", "y"; display "value"; colour "rM", "gM", "bM", "aM".
//
// Packed arrays (16-bit ints store offsets with packOffset):
// - intArray, mesh at its display offset: [n, t, float offset f, weight offset or -1, 3t triangle indices];
//   floatArray at f: n (x, y), then n (u, v).
// - intArray, weight at its offset: [n, bone count b, float offset g, b armature bone indices, then per vertex
//   k and k indices into those b bones]; floatArray at g: per bone-vertex pair (x, y, weight).
// - timelineArray at a timeline's offset: [key count, value offset, values per key, key offsets into
//   frameArray]; frameArray per key: [frame, tween (0 stepped, 1 linear, 2 curve), curve offset or -1];
//   curves are four floats in frameFloatArray. Values sit in frameFloatArray (translate, rotate, scale,
//   colour, deform) or frameIntArray (display, z-order) from the value offset, one group per key.
// - frameIndices at a timeline's frameIndicesOffset: for each frame 0..frame count, the key in force.
namespace bw::anim::rt {

// The object parser: a parsed text tree to skeleton data. Throws std::runtime_error on a malformed tree.
std::unique_ptr<SkeletonData> parseSkeletonTree(const json::Node& root, float scale);
// Parses text; throws std::runtime_error for text that is not JSON.
std::unique_ptr<SkeletonData> parseSkeletonText(std::string_view text, float scale);

// The byte form: the export tree in a compact tagged encoding ("BWSK", version, then values).
std::vector<std::uint8_t> encodeByteForm(const json::Node& root);
// Throws std::runtime_error for bytes that are not the byte form.
json::NodePtr decodeByteForm(std::span<const std::uint8_t> bytes);
// The byte-form parser.
std::unique_ptr<SkeletonData> parseSkeletonBytes(std::span<const std::uint8_t> bytes, float scale);

}  // namespace bw::anim::rt
