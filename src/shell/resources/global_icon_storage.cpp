#include "shell/resources/global_icon_storage.h"

#include <stdexcept>

#include "shell/loading/legacy/loading_template_holder.h"

namespace bw {

namespace {

engine::Ref<GlobalIconStorage>& instance() {
    // The instance.
    static engine::Ref<GlobalIconStorage> storage;
    return storage;
}

}  // namespace

GlobalIconStorage* GlobalIconStorage::Instance() {
    return instance().get();
}

const std::string& GlobalIconStorage::getDefaultAvatar(int id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < avatars.size()) return avatars[static_cast<std::size_t>(id)];
    return avatars.at(0);
}

void GlobalIconStorage::registerTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kHolderTemplate, [](engine::TemplateInstance& made) {
        made.root->addComponent<LoadingTemplateHolder>()->templateName = kTemplate;
    });
    templates.registerTemplate(kTemplate, [](engine::TemplateInstance& made) {
        auto* storage = made.root->addComponent<GlobalIconStorage>();
        storage->avatars = {"avatars/avatar_1", "avatars/avatar_2", "avatars/avatar_3"};
        storage->energyIcons.textures = {{"small-energy", "panel_icons/energy"},
                                         {"unlimited-energy", "items/energy/4"}};
        storage->saleButtons.templates = {{"StarterPack", "SaleIcon.StarterPack"},
                                          {"EnergySaleIcon", "SaleIcon.EnergySale"},
                                          {"SuperEnergySaleIcon", "SaleIcon.SuperEnergySale"},
                                          {"PetLoverSaleOrchidIcon", "SaleIcon.PetLoverSaleOrchid"},
                                          {"PetLoverSaleDogIcon", "SaleIcon.PetLoverSaleDog"},
                                          {"InteriorDecoratorSaleIcon", "SaleIcon.InteriorDecoratorSale"},
                                          {"ContextualSaleIcon", "SaleIcon.ContextualSale"},
                                          {"TravelEventParisSaleIcon", "SaleIcon.TravelEventParisSale"}};
    });
}

void GlobalIconStorage::start() {
    instance() = engine::Ref<GlobalIconStorage>(this);
    gameObject().dontDestroyOnLoad();
}

}  // namespace bw
