/*
 * Declares the builders of the sign-in scene and the loading scene.
 */
#pragma once

namespace wyldra::scenes {

void BuildSignInScene();
void BuildLoadingScene();

}  // namespace wyldra::scenes
