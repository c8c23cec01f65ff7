#pragma once

// The whole kit, for scene files.
#include "platform/ui/RectTransform.h"
#include "scenes/kit/Hint.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Popup.h"
#include "scenes/kit/Sheet.h"
#include "scenes/kit/Skin.h"
