#pragma once

namespace bw {

// Hands the story's dialogues and decor choice what lies above them: the analytics and the rewarded video.
void installStoryServices();

}  // namespace bw
