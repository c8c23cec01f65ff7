#pragma once

namespace wyldra::scenes {

/// A track with a few pets running on it, and nothing to do but watch and go back.
void BuildRacingScene();

}  // namespace wyldra::scenes
