/*
 * Implements the menu's controls on Dear ImGui, and its app services on the engine's preferences
 * and a quit callback. Controls answer their new value at once and leave storing it to the caller;
 * only drop-downs keep state between passes. Pressing a drop-down stores an action in
 * onDrawEndAction_, and onDrawEnd() runs it at the end of that pass and of later ones until an
 * option or the close button clears it. The caller must therefore end each pass with onDrawEnd(),
 * which also restarts the numbering of controls.
 */
#include "platform/debug_gui/device_gui_creator.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/debug_gui/debug_gui.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

namespace bw::debug_gui {

namespace {

constexpr const char* kNotSelected = "--Not Selected--";
constexpr float kImGuiFontSize = 13.0f;
const ImVec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);

float screenHeight() {
    return ImGui::GetIO().DisplaySize.y;
}

float controlHeight() {
    return DeviceGuiCreator::baseSize() * 2.0f;
}

// ImGui calls this when an edit changes the length its buffer must hold. Resizing may move the
// string's storage, so Buf has to be pointed at the new data before returning.
int resizeString(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag != ImGuiInputTextFlags_CallbackResize) return 0;
    auto* text = static_cast<std::string*>(data->UserData);
    text->resize(static_cast<std::size_t>(data->BufTextLen));
    data->Buf = text->data();
    return 0;
}

// Edits a copy of the old value and returns it, so an untouched field answers the old text. The
// pushed id keeps fields apart although they share the name "##field".
std::string editText(const std::string& id, const std::string& oldValue, bool multiline) {
    std::string text = oldValue;
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackResize;
    ImGui::PushID(id.c_str());
    if (multiline) {
        // The size given to ImGui includes the terminating null, hence capacity() + 1.
        ImGui::InputTextMultiline("##area", text.data(), text.capacity() + 1, ImVec2(-FLT_MIN, controlHeight() * 4.0f),
                                  flags, resizeString, &text);
    } else {
        ImGui::SetNextItemWidth(-FLT_MIN);
        ImGui::InputText("##field", text.data(), text.capacity() + 1, flags, resizeString, &text);
    }
    ImGui::PopID();
    return text;
}

}  // namespace

float DeviceGuiCreator::baseSize() {
    return screenHeight() * 0.02f;
}

float DeviceGuiCreator::textSize() {
    return std::round(screenHeight() * 0.02f);
}

float DeviceGuiCreator::fontScale() {
    // At a display height of 1080 the text size is round(21.6) = 22, so the scale is 22 / 13,
    // about 1.69.
    return textSize() / kImGuiFontSize;
}

DeviceGuiCreator::MenuColumn DeviceGuiCreator::menuColumn() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const DebugGui* debugGui = DebugGui::tryCurrent();
    // Without a debug GUI the whole display stands in for the design.
    const SDL_Rect design =
        debugGui ? debugGui->designArea() : SDL_Rect{0, 0, static_cast<int>(display.x), static_cast<int>(display.y)};
    MenuColumn column;
    column.height = static_cast<float>(design.h);
    // A 1920 by 1080 design at the origin gives a column 1080 wide starting at x = 840; a 1080 by
    // 1920 one gives the full width from x = 0.
    column.width = std::min(static_cast<float>(design.w), column.height);
    column.x = static_cast<float>(design.x + design.w) - column.width;
    column.y = static_cast<float>(design.y);
    return column;
}

// Label "Size" with options "S" and "L" gives "Size//S//L". Drop-downs with equal label and
// options share one state, and a changed option list starts a new one.
std::string DeviceGuiCreator::getDropDownId(const std::string& label, const std::vector<std::string>& options) {
    std::string id = label;
    for (const std::string& option : options) id += "//" + option;
    return id;
}

DropDownState& DeviceGuiCreator::getDropdownState(const std::string& label,
                                                  const std::vector<std::string>& displayedOptions) {
    return dropdownIndexes_[getDropDownId(label, displayedOptions)];
}

bool DeviceGuiCreator::button(const std::string& label) {
    ImGui::PushID(controlCount_++);
    const bool pressed = ImGui::Button(label.c_str(), ImVec2(-FLT_MIN, controlHeight()));
    ImGui::PopID();
    return pressed;
}

void DeviceGuiCreator::label(const std::string& label, LabelStyle style) {
    ImGui::PushStyleColor(ImGuiCol_Text, style == LabelStyle::Bold ? ImVec4(1.0f, 0.85f, 0.4f, 1.0f) : kWhite);
    ImGui::TextWrapped("%s", label.c_str());
    ImGui::PopStyleColor();
}

void DeviceGuiCreator::largeLabel(const std::string& label) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // The scale belongs to the window, not to this text, so it is put back for the controls that
    // follow.
    const float scale = window->FontWindowScale;
    ImGui::SetWindowFontScale(scale * 2.0f);
    ImGui::TextColored(kWhite, "%s", label.c_str());
    ImGui::SetWindowFontScale(scale);
}

// Shows the current option on a button and answers through the stored state, so a choice made in
// the tree window reaches the caller in the next pass.
int DeviceGuiCreator::dropdown(const std::string& label, int selectedIndex,
                               const std::vector<std::string>& displayedOptions,
                               const DropdownValueChanged& onValueChanged) {
    DropDownState& state = getDropdownState(label, displayedOptions);
    const int windowId = GuiWindowIdProvider::getUniqueId();
    // An index outside the options, such as -1, shows the "not selected" caption instead of
    // reading past the list.
    const bool inRange = selectedIndex >= 0 && selectedIndex < static_cast<int>(displayedOptions.size());
    const std::string caption = inRange ? displayedOptions[static_cast<std::size_t>(selectedIndex)] : kNotSelected;
    ImGui::TextColored(kWhite, "%s", label.c_str());
    ImGui::SameLine();
    const std::string buttonId = caption + "##" + getDropDownId(label, displayedOptions);
    if (ImGui::Button(buttonId.c_str(), ImVec2(-FLT_MIN, controlHeight()))) {
        auto tree = std::make_shared<DropdownTree>(displayedOptions);
        state.isWindowOpened = true;
        // Everything the window needs is captured at the press. The shared tree keeps its open
        // path and the window id stays the same from pass to pass, although dropdown() draws a new
        // id each time. The reference to state stays valid because a std::map does not move its
        // elements on insertion.
        onDrawEndAction_ = [this, label, windowId, tree, &state, selectedIndex, onValueChanged] {
            drawDropdownWindow(label, windowId, *tree, state, selectedIndex, onValueChanged);
        };
    }
    return state.answer(selectedIndex);
}

// Draws one column of buttons for each node on the tree's open path, then acts on the press after
// the window has ended.
void DeviceGuiCreator::drawDropdownWindow(const std::string& title, int windowId, DropdownTree& tree,
                                          DropDownState& state, int openedWith,
                                          const DropdownValueChanged& onValueChanged) {
    const MenuColumn column = menuColumn();
    ImGui::SetNextWindowPos(ImVec2(column.x, column.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(column.width, column.height), ImGuiCond_Always);
    // Focus is requested in each pass to keep this window in front of the menu it covers.
    ImGui::SetNextWindowFocus();
    const std::string windowTitle = title + "##dropdown" + std::to_string(windowId);
    bool closed = false;
    std::optional<int> chosen;
    if (ImGui::Begin(windowTitle.c_str(), nullptr,
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_HorizontalScrollbar)) {
        ImGui::SetWindowFontScale(DeviceGuiCreator::fontScale());
        closed = ImGui::Button("X", ImVec2(baseSize() * 4.0f, controlHeight()));
        const float columnWidth = widgetsWidth() * 0.45f;
        for (std::size_t column = 0; column < tree.selections().size() && !chosen; ++column) {
            if (column > 0) ImGui::SameLine();
            ImGui::BeginGroup();
            const DropdownNode& node = *tree.selections()[column];
            for (std::size_t child = 0; child < node.children.size(); ++child) {
                // Equal names in different columns need different ids: column 1, child 2 gives
                // 100002. This holds below 100000 children in a column.
                ImGui::PushID(static_cast<int>(column * 100000 + child));
                const bool pressed = ImGui::Button(node.children[child]->name.c_str(), ImVec2(columnWidth, 0.0f));
                ImGui::PopID();
                if (pressed) {
                    chosen = tree.press(column, child);
                    // An inner node was opened and the path has changed, so the rest of this
                    // column is skipped for the pass; the outer loop then reads the new path.
                    if (!chosen) break;
                }
            }
            ImGui::EndGroup();
        }
    }
    ImGui::End();
    if (chosen) {
        // Choosing the option that was selected at opening closes the window without a change
        // callback.
        if (*chosen != openedWith && onValueChanged) onValueChanged(*chosen);
        state.choose(*chosen);
        onDrawEndAction_ = nullptr;
    } else if (closed) {
        // Closing with "X" leaves the stored index as it was.
        state.isWindowOpened = false;
        onDrawEndAction_ = nullptr;
    }
}

// Answers the flipped value in the pass of the press; the caller must keep it, as no state is held
// here.
bool DeviceGuiCreator::toggle(const std::string& label, bool value) {
    const std::string caption = label + (value ? " (Activated)" : " (Deactivated)") + "##" + label;
    return button(caption) ? !value : value;
}

void DeviceGuiCreator::onDrawEnd() {
    // Restarting at 0 gives a control the same number in each pass with the same layout, which
    // ImGui needs to match a press with its release.
    controlCount_ = 0;
    if (!onDrawEndAction_) return;
    // The action may clear itself.
    const std::function<void()> action = onDrawEndAction_;
    // The copy keeps the captured title, tree and callback alive until the call returns, even
    // after the member is set to null.
    action();
}

void DeviceGuiCreator::helpBoxWarning(const std::string& message) {
    ImGui::TextWrapped("%s", message.c_str());
}

std::string DeviceGuiCreator::textField(const std::string& name, const std::string& oldValue) {
    ImGui::TextColored(kWhite, "%s:", name.c_str());
    return editText(name, oldValue, false);
}

std::string DeviceGuiCreator::textArea(const std::string& oldValue) {
    return editText("textArea", oldValue, true);
}

// Without a quit callback this does nothing.
void DeviceAppManager::stopApp() {
    if (quit_) quit_();
}

void DeviceAppManager::SetString(const std::string& key, const std::string& value) {
    engine::Preferences::current().setString(key, value);
}

std::string DeviceAppManager::GetString(const std::string& key) {
    return engine::Preferences::current().getString(key);
}

void DeviceAppManager::SetInt(const std::string& key, int value) {
    engine::Preferences::current().setInt(key, value);
}

int DeviceAppManager::GetInt(const std::string& key) {
    return engine::Preferences::current().getInt(key);
}

int GuiWindowIdProvider::getUniqueId() {
    static int id = -1;
    return ++id;
}

}  // namespace bw::debug_gui
