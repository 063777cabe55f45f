#pragma once

#include "engine/ui/pointer_area.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Pages side by side, turned by dragging or by the mouse wheel; it always comes to rest on a page.
/// A drag may begin on a button of a page, which then does not click. Add a UiClip unless the view
/// fills the window.
class PagedScrollView final : public PointerArea {
 public:
  enum class Motion { Glide, Jump };

  /// A child that holds the pages. Page n lies n pitches to the right of page 0, and is in view
  /// when the content's anchored x is -n pitches.
  Ref<UiRect> content;
  int pageCount = 1;
  /// Canvas units from one page to the next.
  float pagePitch = 1920;

  /// The page that it rests on or is heading for.
  int Page() const { return page_; }
  /// A page beyond either end means that end.
  void ScrollToPage(int page, Motion motion = Motion::Glide);

 private:
  void OnFrame() override;
  void OnPress(Vec2 pixel) override;
  void OnDrag(Vec2 pixel) override;
  void OnRelease(bool tapped) override;
  bool ClaimsDrag(Vec2 travel) const override;

  void FollowWheel();
  bool IsCovered() const;
  float RestingX(int page) const { return -static_cast<float>(page) * pagePitch; }

  int page_ = 0;
  float pressX_ = 0;
  float contentXAtPress_ = 0;
  float travel_ = 0;
  float wheelNotches_ = 0;
};

}  // namespace engine
