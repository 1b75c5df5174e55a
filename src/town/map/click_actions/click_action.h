#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "town/map/data/map_data_enums.h"

#include <functional>
#include <optional>
#include <string>

namespace bw {

class BuildingBase;
class IsoTransform;
class SerObject;
class UTweenManager;

// The feedback of a clickable map object: a squash-and-bounce, a sound, a particle burst, and its reaction
// category handed to the characters.
class ClickAction : public engine::Component {
public:
    using CustomActionHandler = std::function<void(SerObject& mapObject, ClickActionCategory category)>;

    static constexpr int DefaultActionTag = 90500;
    static constexpr float kBounceTime = 0.15f;
    static constexpr float kBounceDrop = 0.06499994f;

    bool defaultAnimationAction = false;
    ClickActionCategory customAnimationAction = ClickActionCategory::None;
    std::optional<std::string> clickSound;
    std::optional<std::string> clickParticleSystem;
    CustomActionHandler clickHandler;
    engine::Ref<BuildingBase> building;
    SerObject* myObj = nullptr;
    // Runs the bounce; the map view's tween manager.
    engine::Ref<UTweenManager> tweens;

    // The object's click delegate: true only when an attached building handles the click.
    bool onClick();
    void performDefaultAnimation();

protected:
    void start() override;

private:
    void playSound() const;
    void startParticles();

    engine::Ref<IsoTransform> myIso_;
};

}  // namespace bw
