#pragma once

#include <string>
#include <string_view>

// The achievements icon storage: one picture per icon name, drawn by the art program.
namespace bw::achievement_icons {

inline constexpr std::string_view kFolder = "achievement_icons/";
inline constexpr std::string_view kQuestionMark = "achievement_icons/question";
inline constexpr std::string_view kPanelActive = "achievement_icons/panel_active";
inline constexpr std::string_view kPanelInactive = "achievement_icons/panel_inactive";

inline std::string icon(std::string_view name) {
    return std::string(kFolder) + std::string(name);
}

}  // namespace bw::achievement_icons
