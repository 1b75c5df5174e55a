#include "session/social/merge_profiles_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "shell/widgets/candy_button.h"

#include <fmt/format.h>

#include <memory>

namespace bw {
namespace {

void writeLine(const engine::Ref<ui::Label>& label, std::string_view caption, std::int32_t value) {
    if (ui::Label* target = label.get()) target->setText(fmt::format("{}: {}", Translation::_(caption), value));
}

}  // namespace

void MergeProfilesPopUp::createPopUp(GameScene* parent, const MergeProfileResult& result,
                                     GenericCallback<MergeProfileDiff> onLoad, CallbackVoid onClosed,
                                     Callback<MergeProfilesPopUp> callback) {
    auto answer = std::make_shared<MergeProfileResult>(result);
    openPopUp<MergeProfilesPopUp>(parent, kScene,
                                  [answer, onLoad = std::move(onLoad), onClosed = std::move(onClosed),
                                   callback = std::move(callback)](MergeProfilesPopUp* popUp) mutable {
                                      if (popUp) {
                                          popUp->Init(*answer, std::move(onLoad), onClosed);
                                      } else if (onClosed) {
                                          onClosed();
                                      }
                                      if (callback) callback(popUp);
                                  });
}

void MergeProfilesPopUp::Init(const MergeProfileResult& result, GenericCallback<MergeProfileDiff> onLoad,
                              CallbackVoid onClosed) {
    setTitle(Translation::_("Attention"));
    current_ = result.currentPlayer;
    previous_ = result.previousPlayer;
    onLoad_ = std::move(onLoad);
    onClosed_ = std::move(onClosed);
    show(currentPlayer, current_);
    show(previousPlayer, previous_);
}

void MergeProfilesPopUp::show(ProfileView& view, const std::optional<MergeProfileDiff>& summary) {
    if (engine::GameObject* root = view.root.get()) root->setActive(summary.has_value());
    if (!summary) return;
    writeLine(view.level, "Level", summary->level);
    writeLine(view.coins, "Coins", summary->coins);
    writeLine(view.crystals, "Crystals", summary->crystals);
}

void MergeProfilesPopUp::start() {
    signalOnClose().addListener([self = engine::Ref<MergeProfilesPopUp>(this)] {
        MergeProfilesPopUp* alive = self.get();
        if (alive && alive->onClosed_) alive->onClosed_();
    });
    const auto loadOnClick = [this](const ProfileView& view, void (MergeProfilesPopUp::*handler)()) {
        if (CandyButton* button = view.loadButton.get()) {
            button->signalOnClick().addListener([self = engine::Ref<MergeProfilesPopUp>(this), handler] {
                if (MergeProfilesPopUp* alive = self.get()) (alive->*handler)();
            });
        }
    };
    loadOnClick(currentPlayer, &MergeProfilesPopUp::loadCurrent);
    loadOnClick(previousPlayer, &MergeProfilesPopUp::loadPrevious);
}

void MergeProfilesPopUp::load(const std::optional<MergeProfileDiff>& summary) {
    if (hideStarted() || !summary) return;
    const MergeProfileDiff chosen = *summary;
    const auto onLoad = std::move(onLoad_);
    onLoad_ = nullptr;
    onClosed_ = nullptr;
    hide();
    if (onLoad) onLoad(chosen);
}

}  // namespace bw
