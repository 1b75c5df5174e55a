#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

class CandyLabel;
class GGButton;
class StateLayout;

// The terms question at a fresh installation's first start: the two page links with Accept and Reject, and
// after a refusal the explanation of how to have one's data deleted. Only Accept closes it: the close button
// and the dimming layer are refused, so nothing but Accept can count as consent.
class TermsOfServicePopUp : public PopUp {
public:
    static constexpr const char* kScene = "TermsOfServicePopUp";

    enum class Mode { Terms = 0, Reconsider = 1 };
    static constexpr Mode MAIN_MODE = Mode::Terms;

    static void createPopUp(GameScene* parent, Callback<TermsOfServicePopUp> callback);

    void init();
    static std::string createLink(std::string_view text);
    // The explanation after a refusal: one text whose key ends with the support address of the settings.
    static constexpr std::string_view kDeleteDataKeyStart =
        "If you would like to delete your data please contact the game support at ";
    static std::string deleteDataSentence();
    void onAccept();
    void onReject();
    void onReconsider();
    static void onTermsOfServiceClick();
    static void onPrivacyPolicyClick();

    bool accepted() const { return accepted_; }
    bool tryToClose() override { return accepted_; }

    engine::Ref<GGButton> buttonAccept;
    engine::Ref<GGButton> buttonReject;
    engine::Ref<GGButton> buttonReconsider;
    engine::Ref<GGButton> linkTermsOfService;
    engine::Ref<GGButton> linkPrivacyPolicy;
    engine::Ref<CandyLabel> labelTermsOfService;
    engine::Ref<CandyLabel> labelPrivacyPolicy;
    engine::Ref<CandyLabel> labelReconsiderDescriptionEmail;
    engine::Ref<StateLayout> stateLayout;

private:
    bool accepted_ = false;
};

std::string_view stateName(TermsOfServicePopUp::Mode mode);

}  // namespace bw
