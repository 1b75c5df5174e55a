#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/color.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/economy/currency_views/sale_items_view.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// Builders of the offer pop-ups' scenes, in the pop-up frame's design space.
namespace sale_widgets {

inline constexpr render::Color kPlate = render::Color::fromBytes(246, 232, 206);
inline constexpr render::Color kTimerPlate = render::Color::fromBytes(222, 70, 60);
inline constexpr render::Color kBadge = render::Color::fromBytes(250, 196, 70);

// A countdown over a label at (x, y).
BackwardTimer& addTimer(engine::GameObject& parent, float x, float y, int width);
// A label of `fontSize` centred at (x, y).
ui::Label& addText(engine::GameObject& parent, const std::string& name, float x, float y, int width, int height,
                   int fontSize);
// A picture of `sprite` at (x, y).
ui::Sprite& addPicture(engine::GameObject& parent, const std::string& name, float x, float y, int size,
                       std::string_view sprite, int depth = 3);

// A layout on `object` with one state per (name, objects shown) pair.
StateLayout& addStates(engine::GameObject& object,
                       const std::vector<std::pair<std::string, std::vector<engine::GameObject*>>>& states);
// The state named "One", "Two", ... for the count, on objects placed side by side in a row of `spacing` at `y`.
StateLayoutVariant rowState(std::string name, const std::vector<engine::GameObject*>& places, std::size_t count,
                            float spacing, float y);

// A gift's contents on a white plate at (x, y): up to three prize slots in a column.
SaleItemsView& addItemsView(engine::GameObject& parent, float x, float y);

// "One" to "Five"; empty for other counts.
std::string_view countName(std::size_t count);

}  // namespace sale_widgets

}  // namespace bw
