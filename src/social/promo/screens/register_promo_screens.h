#pragma once

namespace bw {

class GGButton;

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// "CrossPromoPopUp" with its item template "CrossPromoPopUp.CrossPromoViewer", and "QuillfenPromoPopUp".
void registerPromoScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

// Puts the promo picture (CrossPromoIcon) on the town's promo button, above its caption.
void addCrossPromoIcon(GGButton& promoButton);

}  // namespace bw
