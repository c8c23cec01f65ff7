#pragma once

#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "scenes/kit/Kit.h"
#include "startup/TransitionBetwenScenes.h"

namespace wyldra::scenes {

/// What every scene with a screen has: the cross-scene state, analytics, the sprite tables, the connectivity
/// check, the click sound, the message popup and the scene switcher.
struct SceneFrame {
  GameObject& gameManager;
  /// "Canvas": sheets and popups go here.
  GameObject& canvas;
  /// On the canvas, clear of any banner: whatever stays on screen goes here.
  GameObject& hud;
  /// On "ClaimStatusPopUp". Its text is the object "Success".
  ClaimStatusPopup& message;
  TransitionBetwenScenes& transition;

  /// Adds a repository to the game manager, reporting to the message popup.
  template <class Repository>
  Repository& AddRepository() const {
    Repository& repository = gameManager.Add<Repository>();
    repository.claimStatusPopup = message;
    return repository;
  }

  /// The button in the top left corner that leaves the scene.
  Button& ExitButton(std::string name) const;
};

SceneFrame BuildSceneFrame();

/// The frame of a scene of a signed-in player: it holds the player record, and a pause leads back to the hub.
struct PlayerScene : SceneFrame {
  UserInforRepository& player;

  /// The player's gold and diamonds, at the right end of a sheet's title bar.
  void ShowWallet(GameObject& bar) const;
};

PlayerScene BuildPlayerScene();

}  // namespace wyldra::scenes
