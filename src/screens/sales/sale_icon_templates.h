#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
}

// The town's sale icon templates by the offers' button template ids.
namespace sale_icon_templates {

// The templates of the offers' icons; the travel-event offer's icon follows its event.
inline constexpr const char* kStarterPack = "SaleIcon.StarterPack";
inline constexpr const char* kEnergySale = "SaleIcon.EnergySale";
inline constexpr const char* kSuperEnergySale = "SaleIcon.SuperEnergySale";
inline constexpr const char* kPetLoverSaleOrchid = "SaleIcon.PetLoverSaleOrchid";
inline constexpr const char* kPetLoverSaleDog = "SaleIcon.PetLoverSaleDog";
inline constexpr const char* kInteriorDecoratorSale = "SaleIcon.InteriorDecoratorSale";
inline constexpr const char* kContextualSale = "SaleIcon.ContextualSale";
inline constexpr const char* kTravelEventParisSale = "SaleIcon.TravelEventParisSale";

void registerTemplates(engine::ObjectTemplates& templates);

}  // namespace sale_icon_templates

}  // namespace bw
