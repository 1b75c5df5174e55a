#pragma once

namespace bw {

// Whether game-server time is valid now; not before the time manager has started.
bool isServerTimeValid();

}  // namespace bw
