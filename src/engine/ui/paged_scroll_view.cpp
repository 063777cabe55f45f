/*
 * Drags a strip of pages under the thumb and lets it glide to rest on one of them. While held, the
 * content follows the pointer; otherwise each frame reads the wheel and moves closer to the
 * resting place of page_. Turning a page normally just changes page_, and the glide does the rest.
 */
#include "engine/ui/paged_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// Canvas units. A thumb that taps wobbles a little, and a short swipe is enough to turn a page.
constexpr float kDragThreshold = 24;
constexpr float kTurningTravel = 140;
constexpr float kMostOverscroll = 60;

// A share of what is left: 100 units away becomes 86, then about 74.
constexpr float kGlideSharePerFrame = 0.14f;

}  // namespace

void PagedScrollView::ScrollToPage(int page, Motion motion) {
  // Needs a pageCount of at least 1, or the bounds would cross.
  page_ = std::clamp(page, 0, pageCount - 1);
  if (motion == Motion::Jump) content->anchoredPosition.x = RestingX(page_);
}

void PagedScrollView::OnFrame() {
  if (IsHeld()) return;
  FollowWheel();
  float& x = content->anchoredPosition.x;
  const float rest = RestingX(page_);
  // The glide alone would only ever approach the page, so the last half unit is a snap.
  x = std::abs(rest - x) < 0.5f ? rest : Lerp(x, rest, kGlideSharePerFrame);
}

void PagedScrollView::OnPress(Vec2 pixel) {
  pressX_ = Canvas::FromWindow(pixel).x;
  // Taken from where the content is now, so a press in mid-glide catches it without a jump.
  contentXAtPress_ = content->anchoredPosition.x;
  travel_ = 0;
}

void PagedScrollView::OnDrag(Vec2 pixel) {
  travel_ = Canvas::FromWindow(pixel).x - pressX_;
  const float wanted = contentXAtPress_ + travel_;
  const float inside = std::clamp(wanted, RestingX(pageCount - 1), 0.0f);
  // Past the ends the content follows at a quarter of the speed at first and never gives more than
  // 60 units: 240 too far moves it about 46.
  const float give = kMostOverscroll * std::tanh((wanted - inside) / (4 * kMostOverscroll));
  content->anchoredPosition.x = inside + give;
}

void PagedScrollView::OnRelease(bool /*tapped*/) {
  if (std::abs(travel_) >= kTurningTravel) ScrollToPage(page_ + (travel_ < 0 ? 1 : -1));
}

bool PagedScrollView::ClaimsDrag(Vec2 travel) const { return std::abs(travel.x) > kDragThreshold; }

void PagedScrollView::FollowWheel() {
  const float notches = World::Current().input.Wheel();
  if (notches == 0 || !interactable || IsCovered()) return;
  // A touchpad sends fractions of a notch.
  wheelNotches_ += notches;
  // Fractions add up: three events of 0.4 turn one page and leave 0.2.
  const float whole = std::trunc(wheelNotches_);
  wheelNotches_ -= whole;
  ScrollToPage(page_ + static_cast<int>(whole));
}

bool PagedScrollView::IsCovered() const {
  const std::vector<UiNode> nodes = LayOutCanvases();
  const auto own = std::ranges::find(nodes, &Object(), &UiNode::object);
  const PointerArea* front = own == nodes.end() ? nullptr : AreaAt(nodes, own->bounds.Centre());
  // An area on the view itself or on one of its pages does not count as a cover.
  return !front || !front->Object().IsWithin(Object());
}

}  // namespace engine
