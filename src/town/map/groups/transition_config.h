#pragma once

namespace bw {

// How a group's state change is shown.
struct TransitionConfig {
    enum class AnimationType { Simplified = 0, FullAnimation = 1 };
    enum class GroupAnimationStyle { Default = 0, ChooseDecorPreview = 1 };
    enum class TransitionAnimationType {
        NoAnimation = 0,
        ShowAnimationOnly = 1,
        HideAnimationOnly = 2,
        BothShowHideAnimation = 3
    };
    enum class RedrawMode { Redraw = 1, Skip = 2 };

    // Full animation enables transition states and the skeletal appear animation.
    AnimationType type = AnimationType::Simplified;
    // The preview hides at once and shows with a bounce.
    GroupAnimationStyle style = GroupAnimationStyle::Default;
    TransitionAnimationType animationType = TransitionAnimationType::NoAnimation;
    // Skip: a simple show grows from a flat scale (1, 0); Redraw: from the current scale.
    RedrawMode redrawMode = RedrawMode::Skip;

    static TransitionConfig createDecorFullTransition() { return {AnimationType::FullAnimation}; }
    static TransitionConfig createDecorSimpleTransition() { return {}; }
    static TransitionConfig createDecorPreviewTransition() {
        return {AnimationType::Simplified, GroupAnimationStyle::ChooseDecorPreview};
    }
    static TransitionConfig createDecorTransition(GroupAnimationStyle style) {
        return style == GroupAnimationStyle::ChooseDecorPreview ? createDecorPreviewTransition()
                                                                : createDecorSimpleTransition();
    }
    static TransitionAnimationType getAnimationMode(bool animated) {
        return animated ? TransitionAnimationType::BothShowHideAnimation : TransitionAnimationType::NoAnimation;
    }

    bool animatesShow() const {
        return animationType == TransitionAnimationType::ShowAnimationOnly ||
               animationType == TransitionAnimationType::BothShowHideAnimation;
    }
    bool animatesHide() const {
        return animationType == TransitionAnimationType::HideAnimationOnly ||
               animationType == TransitionAnimationType::BothShowHideAnimation;
    }
};

}  // namespace bw
