/*
 * Lays pages out in a row inside the scroll container and snaps every release to one of them.
 * current_ is the page last settled on and target_ the page the latest scroll heads for;
 * onAutoScrollEnded makes the target current and reports the turn. Adding, removing or resizing
 * goes through relayout(), which puts the container back on the current page.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

PageView::PageView() {
    setDirection(Direction::HORIZONTAL);
    setInertiaScrollEnabled(false);
}

RefPtr<PageView> PageView::create() { return RefPtr<PageView>(new PageView()); }

int PageView::clampIndex(int index) const {
    return pages_.empty() ? 0 : std::clamp(index, 0, getPageCount() - 1);
}

// The container moves left to show later pages: with a width of 480, page 2 sits at offset -960.
float PageView::pageOffset(int index) const { return -getContentSize().width * float(index); }

Layout* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? pages_[size_t(index)].get() : nullptr;
}

void PageView::relayout() {
    Size view = getContentSize();
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setContentSize(view);
        pages_[i]->setAnchorPoint({0.f, 0.f});
        pages_[i]->setPosition(view.width * float(i), 0.f);
    }
    setInnerContainerSize({view.width * float(std::max<size_t>(pages_.size(), 1)), view.height});
    // Removing pages can leave current_ past the end, so it is clamped before its offset is used.
    current_ = target_ = clampIndex(current_);
    setInnerContainerPosition({pageOffset(current_), 0.f});
}

void PageView::setContentSize(Size s) {
    ScrollView::setContentSize(s);
    relayout();
}

void PageView::addPage(Layout* page) { insertPage(page, getPageCount()); }

void PageView::insertPage(Layout* page, int index) {
    // A page that already has a parent is ignored, which also keeps the same page from being added
    // twice.
    if (!page || page->getParent()) return;
    index = std::clamp(index, 0, getPageCount());
    pages_.insert(pages_.begin() + index, RefPtr<Layout>(page));
    ScrollView::addChild(page);
    relayout();
}

void PageView::removePage(Layout* page) {
    auto it = std::find(pages_.begin(), pages_.end(), RefPtr<Layout>(page));
    if (it == pages_.end()) return;
    // pages_ still holds its reference here, so the page stays alive until the erase.
    ScrollView::removeChild(page);
    pages_.erase(it);
    relayout();
}

// A bad index gives null, which removePage does not find because insertPage stores no null pages.
void PageView::removePageAtIndex(int index) { removePage(getPage(index)); }

void PageView::removeAllPages() {
    for (auto& p : pages_) ScrollView::removeChild(p.get());
    pages_.clear();
    relayout();
}

void PageView::scrollToPage(int index) {
    target_ = clampIndex(index);
    startAutoScroll({pageOffset(target_), 0.f}, kTurnTime, false);
}

void PageView::setCurrentPageIndex(int index) {
    // A scroll still running would pull the container away again on its next update.
    stopAutoScroll();
    current_ = target_ = clampIndex(index);
    setInnerContainerPosition({pageOffset(current_), 0.f});
}

void PageView::onDragReleased(Vec2 velocity) {
    float width = getContentSize().width;
    if (width <= 0.f) return;
    // How far the drag went from the current page, in pages.
    float moved = (pageOffset(current_) - getInnerContainerPosition().x) / width;
    // With a width of 400 and current page 1, a container at -520 gives moved = (-400 + 520) / 400
    // = 0.3. That rounds to 0 and returns to page 1, but a release at -350 pixels per second turns
    // to page 2.
    int step = 0;
    if (velocity.x <= -kSwipeSpeed && moved > 0.f)
        step = 1;
    else if (velocity.x >= kSwipeSpeed && moved < 0.f)
        step = -1;
    else
        step = static_cast<int>(std::lround(moved));
    scrollToPage(current_ + step);
}

void PageView::onAutoScrollEnded() {
    if (target_ == current_) return;
    // Set before the callback, so a handler asking for the current index gets the new page.
    current_ = target_;
    if (pageCallback_) {
        // The copy keeps the function alive if the handler installs another one.
        PageCallback cb = pageCallback_;
        cb(this, EventType::TURNING);
    }
}

}  // namespace eng::ui
