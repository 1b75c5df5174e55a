/*
 * Keeps one list of all living cameras and answers, for each camera, which layers it draws and how
 * the world maps to a target's pixels. The constructor and destructor maintain the list, which
 * holds plain pointers and owns nothing. Once a camera's content is submitted, the render system
 * calls notifyRendered, which runs the listeners by id.
 */
#include "platform/render/world_camera.h"

#include "platform/engine/transform.h"

#include <algorithm>
#include <stdexcept>

namespace bw::render {
namespace {

std::vector<WorldCamera*>& cameras() {
    static std::vector<WorldCamera*> list;  // Registry of the live cameras; each leaves at destruction.
    return list;
}

}  // namespace

WorldCamera::WorldCamera() {
    cameras().push_back(this);
}

WorldCamera::~WorldCamera() {
    std::erase(cameras(), this);
}

void WorldCamera::setOrthographicSize(float halfHeight) {
    // Written as a negated test so that NaN is refused too.
    if (!(halfHeight > 0.0f)) throw std::invalid_argument("WorldCamera: the orthographic size must be positive.");
    orthographicSize_ = halfHeight;
}

bool WorldCamera::drawsLayer(int layer) const {
    // The range check comes first because a shift by a negative count or by 32 is undefined.
    return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0;
}

OrthographicCamera WorldCamera::projection(PixelSize targetSize) const {
    const auto width = static_cast<float>(targetSize.width);
    const auto height = static_cast<float>(targetSize.height);
    const RectF pixels{viewport_.x * width, viewport_.y * height, viewport_.width * width, viewport_.height * height};
    const engine::Vector3 position = transform().position();
    return OrthographicCamera({position.x, position.y}, orthographicSize_, pixels);
}

WorldCamera::ListenerId WorldCamera::addPostRenderListener(std::function<void()> listener) {
    const ListenerId id = nextListenerId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void WorldCamera::removePostRenderListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void WorldCamera::notifyRendered() {
    // Ids are collected first because a listener may change `listeners_`, which would break a
    // running iteration; one added meanwhile waits for the next round.
    std::vector<ListenerId> due;
    for (const Listener& listener : listeners_) due.push_back(listener.id);
    for (const ListenerId id : due) {
        // A listener removed by an earlier one in this round does not run.
        const auto found = std::ranges::find(listeners_, id, &Listener::id);
        if (found == listeners_.end()) continue;
        // Runs a copy, as a listener that removes itself would otherwise destroy the function
        // being executed.
        const std::function<void()> run = found->run;
        run();
    }
}

const std::vector<WorldCamera*>& WorldCamera::all() {
    return cameras();
}

}  // namespace bw::render
