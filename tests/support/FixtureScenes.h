#pragma once

#include "platform/scene/Runtime.h"

namespace wyldra::test {

/// Two scenes for trying the phone and the test player themselves. "Bench" has the button "Press", the field
/// "Name", the button "Leave" for the scene "Empty", a marker ahead of a camera that turns with the phone,
/// and a readout for each thing that the phone can do. A readout is also logged whenever it changes.
void RegisterFixtureScenes(Runtime& runtime);

}  // namespace wyldra::test
