/*
 * Declares the single entry point that registers the holiday's screens and templates.
 */
#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

void registerHolidayEventScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
