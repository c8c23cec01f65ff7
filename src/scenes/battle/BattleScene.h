#pragma once

namespace wyldra::scenes {

void BuildBattleScene();

}  // namespace wyldra::scenes
