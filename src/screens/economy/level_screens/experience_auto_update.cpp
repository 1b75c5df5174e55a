/*
 * Keeps an experience counter in step with ExperienceManager. start() subscribes to two subjects
 * of the manager: experience changes go to the inherited updateCount, level changes to
 * updateCurrentLevel, which rewrites the level number and redraws the bar. The manager, the label
 * and the bar are tested before use, so a part that is absent is skipped.
 */
#include "screens/economy/level_screens/experience_auto_update.h"

#include "core/subjects/root_subject_context.h"
#include "game/economy/levels/experience_manager.h"
#include "platform/engine/game_object.h"

namespace bw {

std::optional<std::string> ExperienceAutoUpdate::flyingPrizeTemplate() const {
    // An unset template is reported as no value rather than as an empty name.
    if (pieceTemplate.empty()) return std::nullopt;
    return pieceTemplate;
}

std::int32_t ExperienceAutoUpdate::getCurrentCount() const {
    // Without a manager the count is -1, which cannot be confused with a real count of zero.
    return ExperienceManager::hasInstance() ? ExperienceManager::Instance().experience().value() : -1;
}

void ExperienceAutoUpdate::updateDisplay(std::int32_t newCount) {
    ui::ProgressBar* bar = progressBar.get();
    if (bar == nullptr) return;
    if (!ExperienceManager::hasInstance()) return;
    const ExperienceLevelInfo info = ExperienceManager::Instance().getLevelInfo();
    // With no next level, or a requirement of zero or less, the bar is shown full; this also keeps
    // the division below from dividing by zero.
    if (!info.hasNextLevel || info.nextLevelExperience <= 0) {
        bar->setValue(1.0f);
        return;
    }
    bar->setValue(static_cast<float>(newCount) / static_cast<float>(info.nextLevelExperience));
}

void ExperienceAutoUpdate::updateCurrentLevel(std::int32_t level) {
    if (ui::Label* label = levelsCountLabel.get()) label->setText(std::to_string(level));
    // The requirement changes with the level.
    if (displayedCount() >= 0) updateDisplay(displayedCount());
}

void ExperienceAutoUpdate::start() {
    TopPanelConsumableAutoUpdate::start();
    auto* context = gameObject().addComponent<RootSubjectContext>();
    if (!ExperienceManager::hasInstance()) return;
    ExperienceManager& manager = ExperienceManager::Instance();
    // The handlers hold a Ref and test it on each call, so they do nothing once the counter can no
    // longer be reached.
    const engine::Ref<ExperienceAutoUpdate> self(this);
    manager.experience().subscribe(context, SubjectHandler<std::int32_t>([self](std::int32_t experience) {
                                       if (ExperienceAutoUpdate* counter = self.get()) counter->updateCount(experience);
                                   }),
                                   false);
    manager.currentLevel().subscribe(context, SubjectHandler<std::int32_t>([self](std::int32_t level) {
                                         if (ExperienceAutoUpdate* counter = self.get()) {
                                             counter->updateCurrentLevel(level);
                                         }
                                     }),
                                     false);
}

}  // namespace bw
