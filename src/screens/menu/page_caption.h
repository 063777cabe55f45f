#pragma once

#include <string>
#include <vector>

#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/ui_graphics.h"

namespace Corvane {

/// Names the page of the map that is in view, and marks it in a row of dots.
class PageCaption final : public engine::Component {
 public:
  struct Page {
    std::string title;
    /// Where the marker stands for this page.
    engine::Vec2 dot;
  };

  engine::Ref<engine::PagedScrollView> view;
  /// One for each page of the view.
  std::vector<Page> pages;
  engine::Ref<engine::UiText> title;
  engine::Ref<engine::UiRect> marker;

 private:
  void OnAfterFrame() override {
    const Page& page = pages[view->Page()];
    title->text = page.title;
    marker->anchoredPosition = page.dot;
  }
};

}  // namespace Corvane
