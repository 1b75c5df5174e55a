#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
}

// The town's sale icon templates by the offers' button template ids.
namespace sale_icon_templates {

// "SaleIcon.StarterPack": the starter-pack family's icon.
inline constexpr const char* kStarterPack = "SaleIcon.StarterPack";

void registerTemplates(engine::ObjectTemplates& templates);

}  // namespace sale_icon_templates

}  // namespace bw
