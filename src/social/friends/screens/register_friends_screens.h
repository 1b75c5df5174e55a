#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// "FriendsPopUp", the templates of its rows ("FriendsPopUp.OneFarmFriend", "FriendsPopUp.OneFarmMessage") and the
// friends picker's row "FriendsPicker.CheckBoxFriend".
void registerFriendsScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
