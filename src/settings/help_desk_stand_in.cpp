/*
 * Answers the help-desk interface locally: start() reports back before it returns, the four steps
 * that follow it do nothing, and showSupportScreen() draws a titled page with a return button. The
 * class keeps no state between calls. It is private to this source file, so callers get it from
 * the factory at the end and work through the interface.
 */
#include <memory>

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "settings/help_desk_sdk.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/widget_style.h"

namespace bw {
namespace {

constexpr int kTitleFontSize = 72;
constexpr float kTitleY = 700.0f;
constexpr float kBackY = -700.0f;

class HelpDeskStandIn final : public IHelpDeskSdk {
public:
    void start(const ZendeskSettings& config, const std::string& language,
               std::function<void(SettingsAnswer)> answered) override {
        engine::Log::log("[HelpDesk] starting for " + config.zendeskUrl + " in " + language);
        SettingsAnswer answer;
        // An empty address is the one failing case. Otherwise error stays unset and settings is an
        // empty string, so callers have to test error, not the settings text.
        if (config.zendeskUrl.empty()) answer.error = "no help-desk address";
        // The callback runs inside start() and is called unchecked, so it must be set and whatever
        // it uses must be ready beforehand.
        answered(std::move(answer));
    }
    void loadStoredData() override {}
    void startAuthentication(const std::string& /*language*/) override {}
    void loadTexts(const std::string& /*language*/) override {}
    void startProviders(const std::string& /*settings*/) override {}

    // A screen of its own (its UI root takes the touches while the game's are off) over the window it stands
    // on; the return control takes it away.
    void showSupportScreen(engine::GameObject& host, CallbackVoid backToTheGame) override {
        engine::GameObject* screen = engine::GameObject::create("HelpDeskScreen");
        ui::addUiRoot(*screen);
        const ui::Panel* hostPanel = host.getComponent<ui::Panel>();
        // A host without a panel counts as depth 0 and gives the screen depth 1; a host panel at
        // depth 7 gives 8.
        screen->getComponent<ui::Panel>()->setDepth((hostPanel ? hostPanel->depth() : 0) + 1);
        auto* shade = screen->addComponent<ui::Sprite>();
        shade->setSize(1080, 1920);
        shade->setColor(widget_style::kPopUpPaper);
        ui::Label& title = addPopUpText(*screen, "Title", 0.0f, kTitleY, 900, 120);
        title.setText(Translation::_("Help Center"));
        title.setFont(render::FontFace::Bold);
        title.setFontSize(kTitleFontSize);
        CandyButton& back = addPopUpButton(*screen, "BackToTheGame", 0.0f, kBackY, "Back");
        back.setButtonText(Translation::_("Back"));
        // The listener holds the screen through a Ref, so a screen that is already gone is skipped
        // and the callback still runs.
        back.signalOnClick().addListener(
            [screen = engine::Ref<engine::GameObject>(screen), backToTheGame = std::move(backToTheGame)] {
                if (engine::GameObject* shown = screen.get()) engine::destroy(shown);
                if (backToTheGame) backToTheGame();
            });
    }
};

}  // namespace

std::unique_ptr<IHelpDeskSdk> makeHelpDeskStandIn() {
    return std::make_unique<HelpDeskStandIn>();
}

}  // namespace bw
