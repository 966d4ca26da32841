// Pages side by side, one view wide each, swiped horizontally. A release
// turns to the next or previous page when the swipe was fast or went past
// half a page, otherwise it returns to the current page. The page-turn
// event fires when a scroll ends on a different page.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace eng::ui {

class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using PageCallback = std::function<void(Ref*, EventType)>;

    // Seconds a page turn takes.
    static constexpr float kTurnTime = 0.3f;
    // Release speed (pixels per second) that turns a page on its own.
    static constexpr float kSwipeSpeed = 300.f;

    static RefPtr<PageView> create();

    // Each page is resized to the view.
    void addPage(Layout* page);
    void insertPage(Layout* page, int index);
    void removePage(Layout* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    const std::vector<RefPtr<Layout>>& getPages() const { return pages_; }
    Layout* getPage(int index) const;
    int getPageCount() const { return static_cast<int>(pages_.size()); }

    // Animated turn (indices are clamped to the pages).
    void scrollToPage(int index);
    // Immediate, without an event.
    void setCurrentPageIndex(int index);
    int getCurPageIndex() const { return current_; }
    int getCurrentPageIndex() const { return current_; }

    using ScrollView::addEventListener;
    void addEventListener(PageCallback cb) { pageCallback_ = std::move(cb); }

    void setContentSize(Size s) override;

protected:
    PageView();
    void onDragReleased(Vec2 velocity) override;
    void onAutoScrollEnded() override;

private:
    int clampIndex(int index) const;
    float pageOffset(int index) const;
    void relayout();

    std::vector<RefPtr<Layout>> pages_;
    int current_ = 0;
    int target_ = 0;
    PageCallback pageCallback_;
};

}  // namespace eng::ui
