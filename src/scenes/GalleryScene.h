#pragma once
// Showcase scenes of the game's models, for looking at them and for the
// pictures in docs/: "Gallery" (the sixteen zarvoks side by side),
// "GalleryStreet" (a street with buildings, landmarks, vehicles and people)
// and "GalleryEffects" (poses, crown, shield, effects and items).

namespace zarvok {

void RegisterGalleryScenes();

} // namespace zarvok
