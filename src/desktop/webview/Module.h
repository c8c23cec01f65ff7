#pragma once

#include "platform/services/WebEngine.h"

/// The module's one entry. The engine lasts as long as the process, and belongs to the main thread.
extern "C" wyldra::WebEngine* WyldraWebEngine();
