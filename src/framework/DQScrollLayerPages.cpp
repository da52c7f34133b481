// The pages of a scroll list.

#include "framework/DQScrollLayer.h"
#include "framework/DQTrackBar.h"

using namespace engine;

namespace {

/// A drag longer than this turns the page.
constexpr float kPageTurnDistance = 100;
/// An item that ends this close to the end of a page fills it.
constexpr float kPageEndTolerance = 1;

}  // namespace

// Entering again does not reset the list: once showPage has run, even before the first entry, this
// loads nothing.
void DQScrollLayer::onEnter() {
    DQLayer::onEnter();
    loadFirstPageOnce(true, false);
}

void DQScrollLayer::setIsPageScrollAni(bool animated) {
    pageScrollAni_ = animated;
    setMoveAble(animated);
}

// Null detaches the bar, and announcePage then skips it. A bar for a single page or none is
// hidden.
void DQScrollLayer::setPageChangedTrackbar(DQTrackBar* bar) {
    trackBar_ = bar;
    if (!bar) return;
    bar->setCount(pageCount_);
    bar->setSelectIndex(static_cast<int>(currentPage_));
    bar->setVisible(pageCount_ > 1);
}

// ---- Reading ----

float DQScrollLayer::getCurrentPage() const {
    return pageMode_ ? currentPage_ : getPageFromPosition(along(getPosition()));
}

// The result can be a fraction. In a horizontal list with a window of 200 and its first page at 0,
// position -300 gives 300 / 200 = 1.5. Only the upper end is limited; a list pulled back before
// its start gives a negative page.
float DQScrollLayer::getPageFromPosition(float position) const {
    const float scrolled = along(forward(along(firstPagePosition_) - position));
    const float page = scrolled / along(scrollRect_.size);
    return page < static_cast<float>(pageCount_) ? page : getLastPage();
}

// Example: items of 100, no spacing, scale 1, window 250. Page 0 ends with item 2, the first to
// reach 249. On page 1 item 2 has 300 - 250 = 50 inside, not more than half, so the page begins
// with item 3 at 300 and ends with item 4. When no item qualifies, first stays negative and last
// is the last item.
DQScrollLayer::PageItems DQScrollLayer::getPageItems(float page) const {
    const float window = along(scrollRect_.size);
    const float scale = getScaleAlong();
    PageItems result{.last = getItemCount() - 1};
    float spaced = 0;
    float unspaced = 0;
    for (int index = 0; index < getItemCount(); ++index) {
        const float length = scale * along(items_[index]->getSize());
        const float start = spaced;
        spaced += length + scale * spacing_;
        unspaced += length;

        // A page begins with the first item that lies more than half inside it.
        if (result.first < 0 && unspaced - window * page > length / 2) {
            result.first = index;
            // showPage negates the horizontal value: with a first page at x 20 and a start of 300
            // this is 280, and the list goes to -280.
            result.scrollPosition = isHScrollbox() ? start - firstPagePosition_.x : start + firstPagePosition_.y;
        }
        if (spaced >= (page + 1) * window - kPageEndTolerance) {
            result.last = index;
            break;
        }
    }
    return result;
}

// ---- Turning ----

void DQScrollLayer::showPage(float page, bool async, bool animate) {
    // The stop event and the page callback run foreign code that may drop the list.
    const Ref<Node> keepAlive(this);
    currentPage_ = resolvePage(page);
    const PageItems shown = getPageItems(currentPage_);
    // Loading comes before the move, so that a glide already passes over visible items.
    if (lazyPages_) lazyLoadPage(currentPage_, async);

    float position = along(getPosition());
    if (shown.first >= 0) position = isHScrollbox() ? -shown.scrollPosition : shown.scrollPosition;
    if (animate && pageScrollAni_) {
        runScrollAction(glideTo(kGlideSeconds, position));
    } else {
        setPosition(withAlong(getPosition(), position));
        doEventScrollStoped(this);
    }

    // The callback is told the old page too, so previousPage_ may change only afterwards.
    if (currentPage_ != previousPage_) announcePage();
    previousPage_ = currentPage_;
    firstPageLoaded_ = true;
}

/// A list that slides stops at its ends; one that jumps wraps around.
float DQScrollLayer::resolvePage(float page) const {
    // With five pages, page 5 becomes the last page in a sliding list and page 0 in a jumping one;
    // page -1 becomes page 0 or the last page.
    if (page >= static_cast<float>(pageCount_)) return pageScrollAni_ ? getLastPage() : 0;
    if (page >= 0) return page;
    if (!pageScrollAni_) return getLastPage();
    return pageCount_ > 0 ? 0 : page;
}

// Fractions are cut off, so page 1.5 is announced as 1. The callback is copied first, so it may
// replace onPageChange_ while it runs.
void DQScrollLayer::announcePage() {
    const int page = static_cast<int>(currentPage_);
    if (trackBar_) trackBar_->setSelectIndex(page);
    if (const PageCallback callback = onPageChange_) callback(this, page, static_cast<int>(previousPage_));
}

// Pulling the content back by 120 reveals later items and turns to the next page. At exactly 100
// either way the list returns to the current page.
void DQScrollLayer::turnPageAfterDrag(float distance) {
    const float towardsLaterItems = along(forward(distance));
    if (towardsLaterItems < -kPageTurnDistance) {
        showNextPage();
    } else if (towardsLaterItems > kPageTurnDistance) {
        showPrevPage();
    } else {
        showCurrPage(true);
    }
}

void DQScrollLayer::showLast(bool async, bool animate) {
    if (pageMode_) return showPage(getLastPage(), async, animate);
    setPosition(getLastPagePosition());
    settle();
}

void DQScrollLayer::loadFirstPageOnce(bool async, bool animate) {
    if (!firstPageLoaded_) showPage(currentPage_, async, animate);
}

// ---- Showing only what is near ----

void DQScrollLayer::showPageAndHideOther(float page) {
    const Ref<Node> keepAlive(this);
    showPage(page, lazyPages_, false);
    // The page is read back from currentPage_, since showPage may have limited or wrapped the one
    // asked for.
    const PageItems shown = getPageItems(currentPage_);
    for (int index = 0; index < getItemCount(); ++index) {
        if (index < shown.first || index > shown.last) items_[index]->getContentNode()->setVisible(false);
    }
}

// The neighbouring pages are prepared too: page 2 loads and shows the items of pages 1 to 3. Items
// further off are hidden but keep their textures.
void DQScrollLayer::lazyLoadPage(float page, bool async) {
    const int first = getPageItems(page > 0 ? page - 1 : page).first;
    const int last = getPageItems(page < getLastPage() ? page + 1 : page).last;
    for (int index = 0; index < getItemCount(); ++index) {
        const bool near = index >= first && index <= last;
        if (near) items_[index]->getContentBase()->loadSpriteTexture(async);
        items_[index]->getContentNode()->setVisible(near);
    }
}
