#pragma once

#include "platform/data/Settings.h"
#include "platform/scene/Runtime.h"

namespace wyldra {

/// Gives a new run its settings and the services that live in the data folder: the preference store and the
/// two analytics stand-ins.
void ProvideDataServices(Runtime& runtime, const Settings& settings);

}  // namespace wyldra
