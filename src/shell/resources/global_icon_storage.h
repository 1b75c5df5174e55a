#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"
#include "shell/resources/icon_storage.h"

namespace bw {

// The process-wide registry of shared icons and templates, made once at start-up from the packaged template
// "GlobalIconStorageHolder"; its object survives scene changes.
class GlobalIconStorage : public engine::Component {
public:
    static constexpr const char* kHolderTemplate = "GlobalIconStorageHolder";
    static constexpr const char* kTemplate = "GlobalIconStorage";
    // The object template that carries the board scenes' themes component.
    static constexpr const char* kThemesTemplate = "MergeSceneThemes";

    std::vector<std::string> avatars;
    IconStorage boosterIcons;
    IconStorage battlePassIcons;
    IconStorage energyIcons;
    IconStorage coinsStorage;
    IconStorage livesStorage;
    IconStorage achievementsStorage;
    IconStorage dailyOfferStorage;
    IconStorage weekendTournamentIcons;
    TemplateStorage mergeEventButtons;
    TemplateStorage saleButtons;
    TemplateStorage holidayStickers;
    TemplateStorage holidayCurrencyGUIs;
    std::string allMergeItemsTemplate;
    std::string tableSpriteTemplate;
    engine::Ref<engine::GameObject> tableThemes;

    // None until the registry's object has started.
    static GlobalIconStorage* Instance();

    // The avatar at `id` when it is in range, otherwise the first; fails with std::out_of_range when there is
    // none.
    const std::string& getDefaultAvatar(int id) const;
    // The board scenes' themes component carried by `tableThemes`, or none.
    template <typename Themes>
    Themes* getMergeSceneThemes() const {
        engine::GameObject* themes = tableThemes.get();
        return themes != nullptr ? themes->getComponent<Themes>() : nullptr;
    }

    // "GlobalIconStorageHolder" (the loader naming "GlobalIconStorage") and "GlobalIconStorage" itself.
    static void registerTemplates(engine::ObjectTemplates& templates);

protected:
    void start() override;
};

}  // namespace bw
