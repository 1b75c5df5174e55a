/*
 * Fills one shared object with the sprite and template names that other code looks up by key.
 * Control starts in registerTemplates, which only stores two factories: the holder's passes on the
 * second template's name, and the second builds the component and fills its storages. Instance
 * gives nothing until start has stored the component in the function-local static. The storages
 * build their dictionaries on first lookup, so the lists must be complete before an icon is
 * requested.
 */
#include "shell/resources/global_icon_storage.h"

#include <stdexcept>

#include "core/resources/battle_pass_sprite_names.h"
#include "core/resources/sprite_names.h"
#include "shell/loading/legacy/loading_template_holder.h"

namespace bw {

namespace {

// Returned by non-const reference so that start can write the same Ref that Instance reads; it
// begins empty.
engine::Ref<GlobalIconStorage>& instance() {
    // The instance.
    static engine::Ref<GlobalIconStorage> storage;
    return storage;
}

}  // namespace

GlobalIconStorage* GlobalIconStorage::Instance() {
    return instance().get();
}

// With 4 avatars, ids 0 to 3 pick their own entry, while 4 and -1 both give entry 0. The reference
// points into `avatars`, so changing that list can invalidate it.
const std::string& GlobalIconStorage::getDefaultAvatar(int id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < avatars.size()) return avatars[static_cast<std::size_t>(id)];
    return avatars.at(0);
}

void GlobalIconStorage::registerTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kHolderTemplate, [](engine::TemplateInstance& made) {
        made.root->addComponent<LoadingTemplateHolder>()->templateName = kTemplate;
    });
    // The lambda keeps `templates` by reference because it instantiates the themes when it runs,
    // so the registry must outlive this registration.
    templates.registerTemplate(kTemplate, [&templates](engine::TemplateInstance& made) {
        auto* storage = made.root->addComponent<GlobalIconStorage>();
        // The board scenes' themes, from the board scene's template when it is registered.
        if (auto themes = templates.instantiate(kThemesTemplate, made.root)) storage->tableThemes = themes->root;
        storage->avatars.assign(sprite_names::kAvatars.begin(), sprite_names::kAvatars.end());
        storage->energyIcons.textures = {{"small-energy", std::string(sprite_names::kPanelEnergy)},
                                         {"unlimited-energy", std::string(sprite_names::kUnlimitedEnergy)}};
        storage->coinsStorage.textures = {{"coins-pack2", std::string(sprite_names::kCoinsPack)}};
        storage->dailyOfferStorage.textures = {{"crystal", std::string(sprite_names::kPanelCrystals)},
                                               {"energy", std::string(sprite_names::kPanelEnergy)},
                                               {"unlimitedEnergy", std::string(sprite_names::kUnlimitedEnergy)}};
        // By the boosters' enumeration names.
        storage->boosterIcons.textures = {{"Breakdown", std::string(sprite_names::kBoosterBreakdown)},
                                          {"Supercharger", std::string(sprite_names::kBoosterSupercharger)},
                                          {"Duplicate", std::string(sprite_names::kBoosterDuplicate)}};
        // The battle pass's rewards by their picture ids: the boosters' among the booster icons, the others
        // among its own; its unlimited energy among the lives.
        for (std::string_view id : sprite_names::kBattlePassRewards) {
            // Four ids go to the battle pass's own storage and every other id joins the boosters,
            // so a new reward becomes a booster icon unless it is named here.
            IconStorage& icons = id == "Chest" || id == "MysteryBox" || id == "NewPet" || id == "Coins"
                                     ? storage->battlePassIcons
                                     : storage->boosterIcons;
            // Appended after boosterIcons is assigned above, as that assignment would discard
            // these pairs. An id equal to a booster's name takes over that name in lookups.
            icons.textures.push_back({std::string(id), sprite_names::battlePassReward(id)});
        }
        storage->weekendTournamentIcons.textures = {{"chest-level-1", "tournament/chest_1"},
                                                    {"chest-level-2", "tournament/chest_2"},
                                                    {"chest-level-3", "tournament/chest_3"},
                                                    {"chest-level-4", "tournament/chest_4"},
                                                    {"default-reward", "tournament/chest_default"}};
        // The same sprite is "unlimited-energy" and "unlimitedEnergy" in other storages; each key
        // works only in its own storage.
        storage->livesStorage.textures = {{"unlim-lives", std::string(sprite_names::kUnlimitedEnergy)}};
        // From here on the values are object template names instead of sprites; they are only
        // stored, and nothing is instantiated.
        storage->saleButtons.templates = {{"StarterPack", "SaleIcon.StarterPack"},
                                          {"EnergySaleIcon", "SaleIcon.EnergySale"},
                                          {"SuperEnergySaleIcon", "SaleIcon.SuperEnergySale"},
                                          {"PetLoverSaleOrchidIcon", "SaleIcon.PetLoverSaleOrchid"},
                                          {"PetLoverSaleDogIcon", "SaleIcon.PetLoverSaleDog"},
                                          {"InteriorDecoratorSaleIcon", "SaleIcon.InteriorDecoratorSale"},
                                          {"ContextualSaleIcon", "SaleIcon.ContextualSale"},
                                          {"TravelEventParisSaleIcon", "SaleIcon.TravelEventParisSale"}};
        storage->mergeEventButtons.templates = {{"EventTravelWorldParis", "EventTravelWorldParis"}};
        storage->holidayStickers.templates = {{"Summer", "HolidaySticker.Summer"}};
        storage->holidayCurrencyGUIs.templates = {{"Summer", "HolidayCurrencyGUI.Summer"}};
    });
}

void GlobalIconStorage::start() {
    // If another instance starts later, it replaces this one.
    instance() = engine::Ref<GlobalIconStorage>(this);
    gameObject().dontDestroyOnLoad();
}

}  // namespace bw
