/*
 * Builds the energy window's object tree and hands the finished parts to the EnergyPopUp component
 * through its public references. A crystals offer and a video offer hang side by side in the
 * frame's content, with the full-energy bar and the unlimited-energy countdown sharing one place
 * below them. Three state layouts decide what is seen: the video offer's button area, the
 * arrangement of the offers, and the energy mode. Their state ids come from stateName, so the
 * pop-up must select states through the same enums. Amounts, price and times begin as empty
 * labels.
 */
#include "screens/economy/energy/energy_pop_up_layout.h"

#include <initializer_list>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/economy/energy/energy_pop_up.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/rewarded_video_button.h"
#include "shell/widgets/state_layout.h"
#include "shell/widgets/widget_style.h"

namespace bw {

namespace {

using Mode = EnergyPopUp::Mode;
using BuyMode = EnergyPopUp::BuyMode;
using WatchVideoMode = EnergyPopUp::WatchVideoMode;

constexpr int kOfferWidth = 420;
constexpr int kOfferHeight = 760;
// The offers stand at -230 and 230, so their centres are 460 apart; with a width of 420 that
// leaves a gap of 40.
constexpr float kOfferX = 230.0f;
// Used both when an offer is created and in placedVariant, so switching the buy mode moves offers
// sideways without changing their height.
constexpr float kOfferY = 40.0f;
constexpr int kIconSize = 200;
constexpr float kIconY = 180.0f;
constexpr float kAmountY = -10.0f;
// Relative to the offer, not to the content: with the offer at 40, the button lies at -200 in the
// content.
constexpr float kButtonY = -240.0f;
constexpr float kStateY = -560.0f;
constexpr int kStateWidth = 860;
constexpr int kFullBarHeight = 110;

const render::Color kOfferColor = render::Color::fromBytes(236, 222, 196);
const render::Color kInk = render::Color::fromBytes(70, 50, 36);
const render::Color kWhite = render::Color::fromBytes(255, 255, 255);

// The box is 24 higher than the font size, so a size of 72 gives a height of 96.
ui::Label& addText(engine::GameObject& parent, const char* name, float x, float y, int width, int fontSize) {
    ui::Label& label = addLabel(placeObject(name, parent, x, y), "", fontSize, kInk, 6);
    label.setSize(width, fontSize + 24);
    return label;
}

// The timer writes through a CandyLabel, which has to be put on the label's own object first; the
// timer itself goes on `object`, which may be a parent of the label.
BackwardTimer& addTimer(engine::GameObject& object, ui::Label& label) {
    auto* candy = label.gameObject().addComponent<CandyLabel>();
    candy->setLabel(&label);
    auto* timer = object.addComponent<BackwardTimer>();
    timer->timerLabel = candy;
    return *timer;
}

// An offer's background with its energy picture and amount; the container dims as a whole.
engine::GameObject& addOffer(engine::GameObject& parent, const char* name, float x, ui::Label*& amount) {
    // Icon and amount are children of the offer, so they follow it when the buy mode moves it.
    engine::GameObject& offer = placeObject(name, parent, x, kOfferY);
    // The background goes on the offer object itself, because buildEnergyPopUp later takes that
    // object's Sprite as the container to dim.
    addBlock(offer, kOfferWidth, kOfferHeight, kOfferColor, 3);
    addBlock(placeObject("Icon", offer, 0.0f, kIconY), kIconSize, kIconSize, kWhite, 5)
        .setSprite(sprite_names::kPanelEnergy);
    amount = &addText(offer, "Amount", 0.0f, kAmountY, kOfferWidth - 40, 72);
    amount->setFont(render::FontFace::Bold);
    return offer;
}

void addIcon(engine::GameObject& parent, std::string_view sprite, float x) {
    addBlock(placeObject("Icon", parent, x, 0.0f), 80, 80, kWhite, 5).setSprite(sprite);
}

// The sign of a video on its button.
void addPlayMark(engine::GameObject& parent) {
    addLabel(placeObject("Play", parent, 0.0f, 0.0f), "\xE2\x96\xB6", 84, kWhite, 6).setSize(120, 120);
}

// Only x varies between the arrangements; the object is borrowed from the scene, not owned.
struct Placed {
    engine::GameObject* object;
    float x;
};

// A state whose objects move to their places (at the offers' height).
StateLayoutVariant placedVariant(std::string_view id, std::initializer_list<Placed> shown) {
    StateLayoutVariant state;
    state.id = std::string(id);
    // An offer missing from the list does not become a visible node, which is how the arrangement
    // without video leaves out the video offer.
    for (const Placed& placed : shown) {
        StateLayoutNode node;
        node.transform = placed.object;
        node.changePosition = true;
        node.localPosition = {placed.x, kOfferY, 0.0f};
        state.visibleNodes.push_back(node);
    }
    return state;
}

}  // namespace

void buildEnergyPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<EnergyPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    // The holder is reached through the pop-up, so this has to come after buildPopUpFrame.
    popUp->popUpHolder->forceFadeIn = false;
    popUp->mainLabel = frame.background->popUpTitle.get();
    engine::GameObject& content = *frame.content;

    // Filled by addOffer through its reference parameter, so it may be read only after that call.
    ui::Label* crystalsAmount = nullptr;
    engine::GameObject& crystalsOffer = addOffer(content, "CrystalsOffer", -kOfferX, crystalsAmount);
    popUp->energyForCrystals = crystalsAmount;
    popUp->energyForCrystalsContainer = crystalsOffer.getComponent<ui::Sprite>();
    CandyButton& refill = addPopUpButton(crystalsOffer, "RefillButton", 0.0f, kButtonY, "");
    // The button shows a price in crystals, a number set at run time rather than a text to
    // translate.
    refill.translateLabel = false;
    refill.label->setSize(200, 100);
    // Moved left to make room for the icon: measured about their centres, the label covers -140 to
    // 60 and the 80 wide icon at 110 covers 70 to 150.
    refill.label->gameObject().transform().setLocalPosition({-40.0f, 0.0f, 0.0f});
    addIcon(refill.gameObject(), sprite_names::kPanelCrystals, 110.0f);
    popUp->refillButton = &refill;

    // Shares the refill button's position, while the arrow stands 150 above it; both start
    // inactive, so they stay unseen until something activates them.
    engine::GameObject& circle = placeObject("LevelTutorialCircle", crystalsOffer, 0.0f, kButtonY);
    circle.setActive(false);
    popUp->levelTutorialCircle = &circle;
    engine::GameObject& pointer = placeObject("Arrow", crystalsOffer, 0.0f, kButtonY + 150.0f);
    ui::Label& arrowMark = addLabel(pointer, "\xE2\x96\xBC", 110, render::Color::fromBytes(230, 80, 60), 8);
    arrowMark.setSize(140, 140);
    pointer.setActive(false);
    popUp->arrow = &pointer;

    ui::Label* videoAmount = nullptr;
    engine::GameObject& videoOffer = addOffer(content, "VideoOffer", kOfferX, videoAmount);
    popUp->energyForVideo = videoAmount;
    popUp->energyForVideoContainer = videoOffer.getComponent<ui::Sprite>();
    CandyButton& watch = addPopUpButton(videoOffer, "WatchVideoButton", 0.0f, kButtonY, "");
    // The label stays empty, as the play mark is a separate child of the button.
    watch.translateLabel = false;
    addPlayMark(watch.gameObject());
    popUp->watchVideoButton = &watch;
    popUp->watchVideoRewardedButton = &RewardedVideoButton::attach(watch);
    engine::GameObject& videoTimer = placeObject("VideoTimer", videoOffer, 0.0f, kButtonY);
    popUp->energyForVideoTimer = &addTimer(videoTimer, addText(videoTimer, "Time", 0.0f, 0.0f, kOfferWidth - 40, 56));
    engine::GameObject& videoFull = placeObject("VideoFull", videoOffer, 0.0f, kButtonY);
    // Only a frame with the play mark and no button component, so the Full state offers nothing to
    // tap.
    widget_style::addFrame(videoFull, sprite_names::kButtonFrame, 420, 150, widget_style::kGreyButton, 4);
    addPlayMark(videoFull);
    popUp->buyButtonLayout =
        &addStateLayout(videoOffer, {showingState(stateName(WatchVideoMode::Button), {&watch.gameObject()}),
                                     showingState(stateName(WatchVideoMode::Timer), {&videoTimer}),
                                     showingState(stateName(WatchVideoMode::Full), {&videoFull})});

    // With video the offers stand at -230 and 230; without it the crystals offer moves to 0, the
    // middle.
    popUp->buyModeLayout = &addStateLayout(
        content, {placedVariant(stateName(BuyMode::WithVideo), {{&crystalsOffer, -kOfferX}, {&videoOffer, kOfferX}}),
                  placedVariant(stateName(BuyMode::WithoutVideo), {{&crystalsOffer, 0.0f}})});

    // The bar and the unlimited countdown can share kStateY because they belong to different
    // modes.
    engine::GameObject& full = placeObject("FullBar", content, 0.0f, kStateY);
    widget_style::addFrame(full, sprite_names::kButtonFrame, kStateWidth, kFullBarHeight, widget_style::kGreenButton,
                           4);
    // Counted from the bar's left edge: -430 + 70 puts the icon at -360.
    addIcon(full, sprite_names::kPanelEnergy, -kStateWidth / 2.0f + 70.0f);
    // Shifted right by 40 to clear the icon: the 660 wide text covers -290 to 370, while the icon
    // ends at -320.
    ui::Label& fullText = addLabel(placeObject("Text", full, 40.0f, 0.0f), Translation::_("Your energy is full"), 52,
                                   CandyLabel::getColorNotNull(CandyLabel::LabelColor::PlayButtonColor), 6);
    fullText.setFont(render::FontFace::Bold);
    fullText.setSize(kStateWidth - 200, kFullBarHeight - 20);
    engine::GameObject& unlimited = placeObject("Unlimited", content, 0.0f, kStateY);
    addBlock(placeObject("Icon", unlimited, -200.0f, 0.0f), 110, 110, kWhite, 5).setSprite(sprite_names::kPanelEnergy);
    // The timer component sits on the object that the mode layout shows, together with its icon
    // and text.
    popUp->unlimitedEnergyTimer = &addTimer(unlimited, addText(unlimited, "Time", 60.0f, 0.0f, 400, 64));
    // This layout gets an object of its own because the content already carries buyModeLayout.
    // NotFull lists no objects but must still exist as a state, so that the pop-up can leave the
    // other two modes.
    popUp->stateLayout =
        &addStateLayout(placeObject("ModeLayout", content, 0.0f, 0.0f),
                        {showingState(stateName(Mode::Full), {&full}), showingState(stateName(Mode::NotFull), {}),
                         showingState(stateName(Mode::Unlimited), {&unlimited})});
}

}  // namespace bw
