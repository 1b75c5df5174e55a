#include "board_scene/rendering/i_rendering_api.h"

#include "shell/sound/sound_manager.h"

namespace bw {

void IScreenRenderingApi::playSound(const audio::AudioClipPtr& clip) {
    if (clip) SoundManager::playEffect(clip);
}

MergeItemRendererPtr ItemRendererFactories::create(const MergeItemPtr& mergeItem) const {
    for (const auto& factory : factories_)
        if (MergeItemRendererPtr renderer = factory->createRenderer(mergeItem)) return renderer;
    return nullptr;
}

}  // namespace bw
