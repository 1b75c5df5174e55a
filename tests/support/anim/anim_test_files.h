#pragma once

#include <memory>
#include <string>

#include "platform/anim/skeleton_file.h"

namespace bw::test {

// A skeleton file made from export text, with every image at a 64 x 64 region of a 256 x 256 texture.
std::shared_ptr<anim::SkeletonFile> fileFromExport(const std::string& name, const std::string& exportText,
                                                   const std::string& armature, const std::string& texture = "t");
// Registers it under its name (SkeletonFiles); forgotten by SkeletonFiles::instance().clear().
std::shared_ptr<anim::SkeletonFile> addFile(const std::string& name, const std::string& exportText,
                                            const std::string& armature);

// One bone, one image slot "dot" (image "dot"), canvas 100 x 100 centred (or none), and a clip "blink" of
// `frames` frames that fades the slot out and in.
std::string oneSlotExport(const std::string& armature, int frames, bool canvas = true);

}  // namespace bw::test
