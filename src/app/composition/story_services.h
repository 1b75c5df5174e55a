#pragma once

namespace bw {

// Puts the dialogue viewers on the town and hands the story's dialogues and decor choice what lies above them:
// the analytics and the rewarded video; installs the daily tasks.
void installStoryServices();

}  // namespace bw
