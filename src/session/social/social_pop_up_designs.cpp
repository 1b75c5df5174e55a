/*
 * Builds two pop-up scenes in code and registers each builder under its pop-up's scene name. A
 * builder adds the pop-up component to the root, has the shared frame builder make the background
 * and content, and then stores the widgets it creates in the pop-up's public fields.
 * SocialLogInPopUp::start, for one, reads its two buttons from there.
 */
#include "session/social/social_pop_up_designs.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/sprite.h"
#include "session/social/merge_profiles_pop_up.h"
#include "session/social/social_log_in_pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"

#include <string>

namespace bw {
namespace {

constexpr float kButtonSpacing = 200.0f;
constexpr float kLineSpacing = 90.0f;
constexpr float kColumnTop = 200.0f;
constexpr int kLineHeight = 80;
constexpr float kColumnMargin = 60.0f;

struct FrameSize {
    float width = 0.0f;
    float height = 0.0f;
};

// The size is that of the background's sprite, so the layout follows whichever picture the frame
// uses. The frame must already have a background with a sprite.
FrameSize frameSize(const PopUpFrame& frame) {
    const ui::Sprite* picture = frame.background->sprite();
    return {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
}

void buildSocialLogIn(engine::GameObject& root) {
    auto* popUp = root.addComponent<SocialLogInPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::MiddleRectangle);
    // The buttons lie evenly around the middle: 200 / 2 puts this one at y = 100 and the Apple one
    // at y = -100.
    popUp->facebookButton = &addPopUpButton(*frame.content, "facebook", 0.0f, kButtonSpacing / 2.0f, "Facebook");
    popUp->appleLogInButton =
        &addPopUpButton(*frame.content, "apple", 0.0f, -kButtonSpacing / 2.0f, "Sign in with Apple");
}

MergeProfileInfoViewer* buildProfileViewer(engine::GameObject& content, const std::string& name, float x,
                                           float columnWidth, float bottom) {
    // Labels and button are children of this column at x = 0, so the column's own x is all that
    // separates the two sides.
    engine::GameObject* column = engine::GameObject::create(name, &content);
    column->transform().setLocalPosition({x, 0.0f, 0.0f});
    const int width = static_cast<int>(columnWidth);
    auto* viewer = column->addComponent<MergeProfileInfoViewer>();
    const auto line = [&](const char* lineName, float y) {
        ui::Label& text = addPopUpText(*column, lineName, 0.0f, y, width, kLineHeight);
        auto* label = text.gameObject().addComponent<CandyLabel>();
        label->setLabel(&text);
        return label;
    };
    // The lines go down from 200 in steps of 90, to y = 200, 110 and 20; a line height of 80
    // leaves 10 between neighbours.
    viewer->labelLevels = line("Level", kColumnTop);
    viewer->labelCoins = line("Coins", kColumnTop - kLineSpacing);
    viewer->labelCrystals = line("Crystals", kColumnTop - 2.0f * kLineSpacing);
    viewer->buttonLoad = &addPopUpButton(*column, "load", 0.0f, bottom, "Load");
    return viewer;
}

void buildMergeProfiles(engine::GameObject& root) {
    auto* popUp = root.addComponent<MergeProfilesPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    const FrameSize size = frameSize(frame);
    // For a picture 1000 wide and 800 high, each column is 500 - 60 = 440 wide and placed at x =
    // -250 or 250, with its load button at y = -400 + 200 = -200.
    const float columnWidth = size.width / 2.0f - kColumnMargin;
    const float buttonsY = -size.height / 2.0f + kButtonSpacing;
    popUp->currentPlayer =
        buildProfileViewer(*frame.content, "currentPlayer", -size.width / 4.0f, columnWidth, buttonsY);
    popUp->previousPlayer =
        buildProfileViewer(*frame.content, "previousPlayer", size.width / 4.0f, columnWidth, buttonsY);
}

}  // namespace

void registerSocialPopUpDesigns(engine::SceneManager& scenes) {
    scenes.registerScene(SocialLogInPopUp::kScene, buildSocialLogIn);
    scenes.registerScene(MergeProfilesPopUp::kScene, buildMergeProfiles);
}

}  // namespace bw
