#include <memory>

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "settings/help_desk_sdk.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"

namespace bw {
namespace {

constexpr int kScreenDepth = 200;
constexpr float kTitleY = 700.0f;
constexpr float kBackY = -700.0f;

class HelpDeskStandIn final : public IHelpDeskSdk {
public:
    void start(const ZendeskSettings& config, const std::string& language,
               std::function<void(SettingsAnswer)> answered) override {
        engine::Log::log("[HelpDesk] starting for " + config.zendeskUrl + " in " + language);
        SettingsAnswer answer;
        if (config.zendeskUrl.empty()) answer.error = "no help-desk address";
        answered(std::move(answer));
    }
    void loadStoredData() override {}
    void startAuthentication(const std::string& /*language*/) override {}
    void loadTexts(const std::string& /*language*/) override {}
    void startProviders(const std::string& /*settings*/) override {}

    void showSupportScreen(engine::GameObject& host, CallbackVoid backToTheGame) override {
        engine::GameObject* screen = engine::GameObject::create("HelpDeskScreen", &host);
        ui::addUiRoot(*screen);
        auto* shade = screen->addComponent<ui::Sprite>();
        shade->setSize(1080, 1920);
        shade->setColor(CandyLabel::getColorNotNull(CandyLabel::LabelColor::PopUpLabelColor).withAlpha(1.0f));
        shade->setDepth(kScreenDepth);
        ui::Label& title = addPopUpText(*screen, "Title", 0.0f, kTitleY, 900, 120);
        title.setText(Translation::_("Help Center"));
        title.setDepth(kScreenDepth + 1);
        CandyButton& back = addPopUpButton(*screen, "BackToTheGame", 0.0f, kBackY, "Back");
        back.signalOnClick().addListener(std::move(backToTheGame));
    }
};

}  // namespace

std::unique_ptr<IHelpDeskSdk> makeHelpDeskStandIn() {
    return std::make_unique<HelpDeskStandIn>();
}

}  // namespace bw
