#include "platform/debug_gui/game_test_widget.h"

#include <imgui.h>

#include <optional>
#include <string_view>

#include "platform/debug_gui/debug_gui.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"

namespace bw::debug_gui {

namespace {

constexpr std::string_view kStorePrefix = "GameTest.";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

class ImGuiCanvas final : public GameTestCanvas {
public:
    void label(const std::string& text) override { ImGui::TextUnformatted(text.c_str()); }
    bool button(const std::string& text) override { return ImGui::Button(text.c_str()); }
    void dropdown(const std::string& name, const std::string& current, const std::vector<std::string>& items,
                  const std::function<void(const std::string&)>& onChanged) override {
        if (!ImGui::BeginCombo(name.c_str(), current.c_str())) return;
        for (const std::string& item : items) {
            if (ImGui::Selectable(item.c_str(), item == current) && item != current && onChanged) onChanged(item);
        }
        ImGui::EndCombo();
    }
    void warning(const std::string& text) override {
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.8f, 0.2f, 1.0f));
        ImGui::TextWrapped("%s", text.c_str());
        ImGui::PopStyleColor();
    }
    void dialog(const std::string& title, const std::string& message, const std::string& ok) override {
        dialog_ = Dialog{title, message, ok};
    }
    std::string getString(const std::string& key) override {
        return engine::Preferences::current().getString(std::string(kStorePrefix) + key);
    }
    void setString(const std::string& key, const std::string& value) override {
        engine::Preferences::current().setString(std::string(kStorePrefix) + key, value);
    }

    void drawDialog() {
        if (!dialog_) return;
        const std::string id = dialog_->title + "##GameTestDialog";
        ImGui::OpenPopup(id.c_str());
        if (ImGui::BeginPopupModal(id.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
            ImGui::TextUnformatted(dialog_->message.c_str());
            const bool closed = ImGui::Button(dialog_->ok.c_str());
            ImGui::EndPopup();
            if (closed) dialog_.reset();
        }
    }

private:
    struct Dialog {
        std::string title;
        std::string message;
        std::string ok;
    };
    std::optional<Dialog> dialog_;
};

}  // namespace

bool isGameTestWidgetShown(const std::string& name) {
    const std::string names = engine::Settings::get("dev.gameTests").value_or("");
    std::string_view rest = names;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (trimmed(rest.substr(0, comma)) == name) return true;
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return false;
}

void showGameTestWidget(std::shared_ptr<GameTestWidget> widget) {
    DebugGui* gui = DebugGui::tryCurrent();
    if (!gui || !widget || !isGameTestWidgetShown(widget->getName())) return;
    auto canvas = std::make_shared<ImGuiCanvas>();
    const std::string name = widget->getName();
    gui->addPanel(name, [widget, canvas, name] {
        if (!widget->isActive()) return;
        ImGui::SetNextWindowPos(ImVec2(8.0f, 120.0f), ImGuiCond_FirstUseEver);
        if (ImGui::Begin(name.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) widget->drawWidget(*canvas);
        ImGui::End();
        canvas->drawDialog();
    });
}

}  // namespace bw::debug_gui
