/*
 * Gives each item the look of its graphic; an empty name or text, or a null video frame, keeps the
 * item out of the picture.
 */
#include "engine/ui/ui_graphics.h"

namespace engine {

bool UiBox::Describe(CanvasItem& item) const {
  item.look = look;
  return true;
}

bool UiImage::Describe(CanvasItem& item) const {
  if (videoFrame) {
    return item.look.emplace<VideoLook>(VideoLook{videoFrame(), videoRadius}).frame != nullptr;
  }
  item.look = SpriteLook{sprite, fit};
  return !sprite.empty();
}

bool UiText::Describe(CanvasItem& item) const {
  item.look = TextLook{text, style};
  return !text.empty();
}

}  // namespace engine
