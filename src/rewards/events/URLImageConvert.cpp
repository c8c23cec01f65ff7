/*
 * Fetches a picture and puts it on an image as a sprite, stretched to the image's box instead of
 * keeping its proportions.
 */
#include "rewards/events/URLImageConvert.h"

#include "platform/net/Http.h"
#include "platform/ui/Image.h"

namespace wyldra {

Routine URLImageConvert::LoadImage(std::string url, Ref<Image> image) {
  const TextureRef texture = co_await Http::GetTexture(url);
  if (!texture) co_return;
  image->sprite = MakeSprite(texture);
  image->preserveAspect = false;
}

}  // namespace wyldra
