/*
 * Plays the tests' fixture scenes in the desktop window, passing on the command line.
 */
#include "desktop/window/PlayInWindow.h"
#include "support/FixtureScenes.h"

int main(int argc, char** argv) {
  return wyldra::desktop::PlayInWindow(argc, argv, wyldra::test::RegisterFixtureScenes);
}
