/*
 * Opens the game in a window, with its own scenes registered.
 */
#include "desktop/window/PlayInWindow.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
  return wyldra::desktop::PlayInWindow(argc, argv, wyldra::scenes::RegisterScenes);
}
