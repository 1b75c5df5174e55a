/*
 * Builds the widget trees of the settings area in code and registers one builder for each scene
 * name. A builder receives an empty root, adds the pop-up component, has the shared frame built,
 * places widgets under the frame's content and stores them in the component's reference fields.
 * Those fields are the link to the behaviour: the pop-ups' own start() and init() code finds its
 * widgets through them. Windows with alternative views also get a state layout, whose state names
 * come from the same stateName() functions the pop-ups use to switch.
 */
#include "settings/register_settings_screens.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "settings/how_to_play_pop_up.h"
#include "settings/info_pop_up.h"
#include "settings/language_setting_pop_up.h"
#include "settings/settings_button.h"
#include "settings/settings_pop_up.h"
#include "settings/terms_of_service_pop_up.h"
#include "settings/zendesk_help.h"
#include "shell/popups/message_pop_up_designs.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"
#include "shell/widgets/widget_style.h"

namespace bw {
namespace {

using Size = PopUpHolder::Size;

// Half the distance between the two button columns. With buttons 460 wide, the right column covers
// 10 to 470 and the left one mirrors it, leaving a gap of 20; a wider button needs a larger value
// here.
constexpr float kColumnX = 240.0f;
constexpr int kWideButtonWidth = 460;
constexpr int kButtonHeight = 130;
constexpr int kTextWidth = 880;
constexpr int kIconSize = 96;
constexpr int kSwitchIconSize = 72;
constexpr int kIconDepth = 5;

// A text whose CandyLabel shows `text` translated.
CandyLabel& addCandyText(engine::GameObject& parent, const std::string& name, float y, int height,
                         const std::string& text, int width = kTextWidth) {
    ui::Label& label = addPopUpText(parent, name, 0.0f, y, width, height);
    auto* candy = label.gameObject().addComponent<CandyLabel>();
    // The untranslated text is kept as the label's key with translation switched on, while
    // setText() below puts the translated text in at once.
    candy->labelText = text;
    candy->translateLabel = true;
    candy->setText(Translation::_(text));
    return *candy;
}

CandyButton& addWideButton(engine::GameObject& parent, const std::string& name, float x, float y,
                           const std::string& title, render::Color face = widget_style::kGreenButton,
                           int width = kWideButtonWidth) {
    // The shared helper makes the button in its own size and colour; the background and the label
    // are then adjusted separately, each only if the button has one.
    CandyButton& button = addPopUpButton(parent, name, x, y, title);
    if (ui::Widget* background = button.background.get()) {
        background->setSize(width, kButtonHeight);
        background->setColor(face);
    }
    // The text area keeps 30 free on the left and right and 20 above and below: a button 460 wide
    // gets a label of 400 by 90.
    if (ui::Label* label = button.label.get()) label->setSize(width - 60, kButtonHeight - 40);
    return button;
}

// A button laid over a link's text; the text itself is the CandyLabel.
GGButton& addLink(engine::GameObject& parent, const std::string& name, float y, engine::Ref<CandyLabel>& text) {
    // The text starts empty, so whoever owns the link has to fill it through the reference handed
    // back in `text`.
    CandyLabel& label = addCandyText(parent, name, y, 90, "");
    label.uilabel()->setColor(widget_style::kBlueButton);
    label.gameObject().addComponent<ui::Button>();
    // The label goes out through the parameter and the button through the return value, so one
    // call fills both of the pop-up's fields for a link.
    text = &label;
    return *label.gameObject().addComponent<GGButton>();
}

void hideCloseButton(PopUp& popUp) {
    // The close button is reached through the pop-up's background, so this has to run after the
    // frame is built. If either is missing, nothing happens.
    PopUpBackground* background = popUp.popUpBackground.get();
    if (GGButton* close = background ? background->closeButton.get() : nullptr) close->gameObject().setActive(false);
}

void buildTerms(engine::GameObject& root) {
    auto* popUp = root.addComponent<TermsOfServicePopUp>();
    // Together with the hidden close button, this leaves the answer to the window's own buttons
    // instead of a press beside it.
    popUp->hideOnBlackOverlayClick = false;
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, Size::Small);
    hideCloseButton(*popUp);
    engine::GameObject& content = *frame.content;
    constexpr int kWidth = 720;
    constexpr int kButtonWidth = 360;
    constexpr float kButtonX = 190.0f;
    constexpr float kButtonsY = -320.0f;

    // The two pages are sibling objects under one content object, so that the state layout can
    // show either as a whole. A widget added to the wrong parent would appear with the other page.
    engine::GameObject* terms = engine::GameObject::create("Terms", &content);
    addCandyText(*terms, "Question", 200.0f, 180, "Please accept the terms to start playing.", kWidth);
    popUp->linkTermsOfService = &addLink(*terms, "TermsOfService", 40.0f, popUp->labelTermsOfService);
    popUp->linkPrivacyPolicy = &addLink(*terms, "PrivacyPolicy", -80.0f, popUp->labelPrivacyPolicy);
    // These buttons are 360 wide, not 460, and sit at plus and minus 190: Accept covers 10 to 370
    // and Reject mirrors it.
    popUp->buttonAccept =
        &addWideButton(*terms, "Accept", kButtonX, kButtonsY, "Accept", widget_style::kGreenButton, kButtonWidth);
    popUp->buttonReject =
        &addWideButton(*terms, "Reject", -kButtonX, kButtonsY, "Reject", widget_style::kGreyButton, kButtonWidth);

    engine::GameObject* reconsider = engine::GameObject::create("Reconsider", &content);
    popUp->labelReconsiderDescriptionEmail = &addCandyText(*reconsider, "Description", 80.0f, 360, "", kWidth);
    popUp->buttonReconsider =
        &addWideButton(*reconsider, "Reconsider", 0.0f, kButtonsY, "Back", widget_style::kGreenButton, kButtonWidth);

    // Each mode is paired with the one page it shows. A new mode needs an entry here as well as a
    // name from stateName().
    popUp->stateLayout =
        &addStateLayout(content, {showingState(stateName(TermsOfServicePopUp::Mode::Terms), {terms}),
                                  showingState(stateName(TermsOfServicePopUp::Mode::Reconsider), {reconsider})});
}

SettingsButton& addSwitch(engine::GameObject& parent, const std::string& name, float x, float y,
                          const std::string& title, SettingsButton::Mode mode) {
    CandyButton& button = addWideButton(parent, name, x, y, title, widget_style::kBlueButton);
    engine::GameObject* iconObject = engine::GameObject::create("Icon", &button.gameObject());
    // The offset is from the button's centre: 230 - 48 - 10 = 172. The icon is 72 wide, so it ends
    // at 208, which is 22 short of the button's edge.
    iconObject->transform().setLocalPosition({kWideButtonWidth / 2.0f - kIconSize / 2.0f - 10.0f, 0.0f, 0.0f});
    auto* icon = iconObject->addComponent<ui::Sprite>();
    icon->setSize(kSwitchIconSize, kSwitchIconSize);
    icon->setDepth(kIconDepth);
    auto* toggle = button.gameObject().addComponent<SettingsButton>();
    toggle->mode = mode;
    // The toggle gets its button, icon and both sprite names here; the builder itself picks no
    // sprite for the icon, as that depends on the setting.
    toggle->button = &button;
    toggle->icon = icon;
    // Any mode other than Music gets the sound icons, so a third kind of switch needs a case of
    // its own.
    const bool music = mode == SettingsButton::Mode::Music;
    toggle->spriteOn = std::string(music ? sprite_names::kMusicOnIcon : sprite_names::kSoundOnIcon);
    toggle->spriteOff = std::string(music ? sprite_names::kMusicOffIcon : sprite_names::kSoundOffIcon);
    return *toggle;
}

void buildSettings(engine::GameObject& root) {
    auto* popUp = root.addComponent<SettingsPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, Size::Big);
    engine::GameObject& content = *frame.content;
    constexpr float kTop = 520.0f;
    constexpr float kRow = 160.0f;
    // Rows count down from the top: row 0 lies at 520 and row 6 at 520 - 960 = -440. Buttons are
    // 130 high, so the step of 160 leaves 30 between rows.
    const auto row = [](int index) { return kTop - kRow * static_cast<float>(index); };
    addSwitch(content, "Music", -kColumnX, row(0), "Music", SettingsButton::Mode::Music);
    addSwitch(content, "Sound", kColumnX, row(0), "Sound", SettingsButton::Mode::Sound);
    popUp->languageButton = &addWideButton(content, "Language", -kColumnX, row(1), "Language");
    popUp->editProfileButton = &addWideButton(content, "EditProfile", kColumnX, row(1), "Edit Profile");
    popUp->howToPlayButton = &addWideButton(content, "HowToPlay", -kColumnX, row(2), "How to Play");
    popUp->achievementButton = &addWideButton(content, "Achievements", kColumnX, row(2), "Achievements");
    popUp->rateUsButton = &addWideButton(content, "RateUs", -kColumnX, row(3), "Rate Us");
    popUp->supportButton = &addWideButton(content, "Support", kColumnX, row(3), "Support");
    popUp->redditButton = &addWideButton(content, "Reddit", -kColumnX, row(4), "Reddit", widget_style::kPurpleButton);
    popUp->discordButton = &addWideButton(content, "Discord", kColumnX, row(4), "Discord", widget_style::kPurpleButton);
    popUp->facebookGroupButton =
        &addWideButton(content, "FacebookGroup", -kColumnX, row(5), "Facebook", widget_style::kPurpleButton);
    popUp->infoButton = &addWideButton(content, "About", kColumnX, row(5), "About");
    // Log-in and log-out share one place in the left column; the state layout below keeps them
    // from showing together.
    CandyButton& logIn = addWideButton(content, "SocialLogIn", -kColumnX, row(6), "Log In", widget_style::kBlueButton);
    CandyButton& logOut =
        addWideButton(content, "SocialLogOut", -kColumnX, row(6), "Log Out", widget_style::kBlueButton);
    popUp->socialLogInButton = &logIn;
    popUp->socialLogOutButton = &logOut;
    // This field gets the whole log-in button's object, so switching it on or off affects the
    // button and not just a picture.
    popUp->facebookIcon = &logIn.gameObject();
    popUp->resetProgressButton =
        &addWideButton(content, "ResetProgress", kColumnX, row(6), "Reset Progress", widget_style::kGreyButton);
    // The state without Facebook lists no object, so neither button shows and the place stays
    // empty while the reset button beside it is unaffected.
    popUp->facebookMode = &addStateLayout(
        content, {showingState(stateName(FacebookLayout::WithFacebook), {&logIn.gameObject()}),
                  showingState(stateName(FacebookLayout::WithFacebookConnected), {&logOut.gameObject()}),
                  showingState(stateName(FacebookLayout::NoFacebook), {})});
}

void buildInfo(engine::GameObject& root) {
    auto* popUp = root.addComponent<InfoPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, Size::Small);
    engine::GameObject& content = *frame.content;
    popUp->labelRightReserved = &addCandyText(content, "RightReserved", 250.0f, 90, "Bellwick. All rights reserved.");
    // The version and player id start empty because InfoPopUp::init() writes them when the window
    // opens.
    popUp->labelGameVersion = &addCandyText(content, "GameVersion", 140.0f, 90, "");
    // This label is taller than the others because init() writes two lines into it, the caption
    // and the id below it.
    popUp->labelPlayerID = &addCandyText(content, "PlayerID", 10.0f, 140, "");
    popUp->privacyPolicyButton = &addWideButton(content, "PrivacyPolicy", 0.0f, -170.0f, "Privacy Policy");
    popUp->termsOfUseButton = &addWideButton(content, "TermsOfUse", 0.0f, -320.0f, "Terms of Service");
}

void buildLanguages(engine::GameObject& root) {
    auto* popUp = root.addComponent<LanguageSettingPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, Size::Big);
    constexpr float kTop = 520.0f;
    constexpr float kRow = 170.0f;
    std::size_t index = 0;
    for (const OneLanguageButton::Language language : OneLanguageButton::kAll) {
        // Even indexes go left and odd ones right, and the integer division gives both the same
        // row. Index 3 lands at x 240, y 520 - 170 = 350; the eleventh language, index 10, stands
        // alone on the left at -330.
        const float x = index % 2 == 0 ? -kColumnX : kColumnX;
        const float y = kTop - kRow * static_cast<float>(index / 2);
        CandyButton& button = addWideButton(*frame.content, std::string(OneLanguageButton::code(language)), x, y,
                                            std::string(OneLanguageButton::nativeName(language)));
        engine::GameObject* tickObject = engine::GameObject::create("CheckMark", &button.gameObject());
        // The tick's centre lies 40 inside the button's right edge, at 230 - 40 = 190.
        tickObject->transform().setLocalPosition({kWideButtonWidth / 2.0f - 40.0f, 0.0f, 0.0f});
        auto* tick = tickObject->addComponent<ui::Sprite>();
        tick->setSprite(sprite_names::kPurchaseSuccess);
        tick->setSize(kIconSize / 2, kIconSize / 2);
        tick->setDepth(kIconDepth);
        // Each tick starts hidden; OneLanguageButton::start() shows the one that matches the
        // current language.
        tickObject->setActive(false);
        auto* choice = button.gameObject().addComponent<OneLanguageButton>();
        // The language, tick and button must be in place before the component's start() runs, as
        // it compares the language, may show the tick and binds the click.
        choice->languageToSet = language;
        choice->checkMark = tick;
        choice->button = &button;
        if (language == OneLanguageButton::Language::en) popUp->defaultLanguage = choice;
        ++index;
    }
}

// A piece of the how-to-play sequence under the pop-up's content.
UTweenable& addPiece(engine::GameObject& parent, const std::string& name, float x, float y) {
    // A piece is an empty holder that carries the tween, so everything placed under it grows as
    // one. Its pictures are children with positions relative to it.
    engine::GameObject* piece = engine::GameObject::create(name, &parent);
    piece->transform().setLocalPosition({x, y, 0.0f});
    piece->addComponent<ui::Widget>();
    return *piece->addComponent<UTweenable>();
}

void addPicture(UTweenable& piece, std::string_view sprite, float x) {
    engine::GameObject* object = engine::GameObject::create("Picture", &piece.gameObject());
    // The offset is within the piece: two pictures 180 wide at -100 and 100 stand side by side
    // with a gap of 20.
    object->transform().setLocalPosition({x, 0.0f, 0.0f});
    auto* picture = object->addComponent<ui::Sprite>();
    picture->setSprite(sprite);
    picture->setSize(180, 180);
    picture->setDepth(kIconDepth);
}

void addArrow(UTweenable& piece) {
    engine::GameObject* object = engine::GameObject::create("Arrow", &piece.gameObject());
    auto* arrow = object->addComponent<ui::Sprite>();
    arrow->setSprite(sprite_names::kNextStepArrow);
    arrow->setSize(110, 110);
    arrow->setDepth(kIconDepth);
}

void buildHowToPlay(engine::GameObject& root) {
    MessagePopUpDesign design{HowToPlayPopUp::kScene, Size::Big, MessagePopUpDesign::Buttons::Continue, ""};
    // This has to come first: it puts the MessagePopUp on the root, and the lines below use that
    // component and its background without a check.
    buildMessagePopUpDesign(design, root);
    auto* popUp = root.getComponent<MessagePopUp>();
    popUp->setTitle(Translation::_("How to Play"));
    auto* howTo = root.addComponent<HowToPlayPopUp>();
    howTo->tween = root.addComponent<UTweenManager>();
    // The frame must hold an object named "Content", because the result of the search is
    // dereferenced directly.
    engine::GameObject& content = *popUp->popUpBackground->gameObject().find("Content");
    engine::GameObject* normal = engine::GameObject::create("Steps", &content);
    // The pieces stand 150 apart, from 480 down to -270. A picture reaches 90 from its centre and
    // an arrow 55, so neighbours keep a gap of 5.
    UTweenable& item1 = addPiece(*normal, "item1", 0.0f, 480.0f);
    addPicture(item1, "items/toy/0", -100.0f);
    addPicture(item1, "items/toy/0", 100.0f);
    UTweenable& arrow1 = addPiece(*normal, "arrow1", 0.0f, 330.0f);
    addArrow(arrow1);
    UTweenable& item2 = addPiece(*normal, "item2", 0.0f, 180.0f);
    addPicture(item2, "items/toy/1", 0.0f);
    UTweenable& arrow2 = addPiece(*normal, "arrow2", 0.0f, 30.0f);
    addArrow(arrow2);
    UTweenable& item3 = addPiece(*normal, "item3", 0.0f, -120.0f);
    addPicture(item3, "items/toy/2", 0.0f);
    UTweenable& arrow3 = addPiece(*normal, "arrow3", 0.0f, -270.0f);
    // The last piece carries the caption instead of an arrow, so the sentence grows in after the
    // third item, from 3.3 s to 4.2 s.
    ui::Label& caption = addPopUpText(arrow3.gameObject(), "Caption", 0.0f, 0.0f, kTextWidth, 160);
    caption.setText(Translation::_("Merge two equal items into a better one!"));
    // HowToPlayPopUp::start() pairs these references with its table of delays; swapping two of
    // them would change the order of appearance.
    howTo->item1 = &item1;
    howTo->arrow1 = &arrow1;
    howTo->item2 = &item2;
    howTo->arrow2 = &arrow2;
    howTo->item3 = &item3;
    howTo->arrow3 = &arrow3;
    // The events open the same three steps in layouts of their own.
    std::vector<StateLayoutVariant> layouts;
    // Each layout name leads to the same steps object, so start() finds a state whichever layout
    // was requested. A new layout value must be added to this list and to stateName().
    for (const HowToPlayLayout layout :
         {HowToPlayLayout::Normal, HowToPlayLayout::TravelWorldParis, HowToPlayLayout::WeekendTournament})
        layouts.push_back(showingState(stateName(layout), {normal}));
    howTo->layout = &addStateLayout(content, std::move(layouts));
}

// The help desk's own screen draws over it.
void buildSupport(engine::GameObject& root) {
    // This scene has no pop-up frame, only a UI root and the component that drives the help desk.
    ui::addUiRoot(root);
    root.addComponent<ZendeskScene>();
}

}  // namespace

// Nothing is built here; the scene manager only gets each name with its builder. The names are the
// kScene constants the pop-ups open themselves by, so a scene has to be registered before its
// window is requested.
void registerSettingsScreens(engine::SceneManager& scenes) {
    scenes.registerScene(TermsOfServicePopUp::kScene, buildTerms);
    scenes.registerScene(SettingsPopUp::kScene, buildSettings);
    scenes.registerScene(InfoPopUp::kScene, buildInfo);
    scenes.registerScene(LanguageSettingPopUp::kScene, buildLanguages);
    scenes.registerScene(HowToPlayPopUp::kScene, buildHowToPlay);
    scenes.registerScene(ZendeskScene::kScene, buildSupport);
}

}  // namespace bw
