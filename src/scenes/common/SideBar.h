#pragma once

#include <string>

#include "framework/DQBase.h"
#include "player/SelectUILayer.h"

class DQSprite;
class MiniGameBase;

/// The steps that all side bars share. A side bar is a panel at the right edge of the screen with a carousel, often
/// tabs, and a handle that slides it away so that the doll can be admired. content/ui/side_bars.py lays one out.
///
///     SideBar::removeCarousel(carousel_);
///     carousel_ = SelectUILayer::create(window, kind, ...);
///     if (!carousel_) return;
///     SideBar::mountCarousel(carousel_, window, kind, [this](int item) { selectItemOnClick(item); });
///     SideBar::sweepOnce(carousel_, s_isFirstShow);
///     SideBar::resetHandle(handle, [=](Node*, DQTouchEvent*) {
///         SideBar::slide(panel, SideBar::flipHandle(handle, "Common:002"));
///     });
///
/// A null node is left alone.
namespace SideBar {

/// How long a panel, and whatever makes room for it, takes to slide.
inline constexpr float kSlideSeconds = 0.3f;
/// The usual room before a carousel's first item.
inline constexpr float kLeadingSpace = 120;

// ---- The panel ----

/// Puts the panel against the right edge of the visible area, and saves that as its rest state.
void dock(DQSprite* panel);
/// Brings the panel onto the screen with a sound and enables it, or takes it off in silence and disables it.
void enterOrExit(MiniGameBase& screen, DQSprite* panel, bool enter);

// ---- Tabs ----
// A tab is the picture of its selected look, so it takes taps while it is hidden.

void bindTab(DQBase* tab, const DQBase::TouchCallback& onClick);
/// Binds every child of `strip`, and tags each with its index.
void bindTabs(engine::Node* strip, const DQBase::TouchCallback& onClick);
/// Shows only that child of `strip`.
void showTab(engine::Node* strip, int index);
/// For the click of a tab that `bindTabs` tagged: makes it the `current` one with a sound, and answers true. False,
/// and silence, for the current tab and within half a second of the last switch.
bool switchTab(const engine::Node* tab, int& current);

// ---- The carousel ----

/// Destroys the carousel, and with it every price tag, and forgets it. Call it before creating the next one.
void removeCarousel(SelectUILayer*& carousel);
/// Lays a new carousel over the `window` that it was created for. `kind` becomes its user string.
void mountCarousel(SelectUILayer* carousel, DQLayer* window, const std::string& kind,
                   SelectUILayer::ItemCallback onPick, float leadingSpace = kLeadingSpace);
/// Sweeps from the last item to the first, if `isFirstShow` is set, and clears it.
void sweepOnce(SelectUILayer* carousel, bool& isFirstShow);

// ---- The handle ----

enum class Slide { None, Away, Back };

/// Readies the handle of a panel that is in view.
void resetHandle(DQSprite* handle, const DQBase::TouchCallback& onClick);
/// For the handle's click: turns it round, plays the sound, and answers which way the panel must go. `None` within a
/// second of the last turn. A null `awaySound` is silence; coming back sounds the same everywhere.
Slide flipHandle(DQSprite* handle, const char* awaySound);
/// Slides a panel just off the right edge of the screen, or back to its rest.
void slide(DQSprite* panel, Slide way);
/// Slides a figure to the middle of the window while the panel is away, or back to its rest.
void makeRoom(DQSprite* figure, Slide way);
/// Where, in its parent, a figure stands in the middle of the window at its present height.
engine::Vec2 centreStage(const DQSprite* figure);

}  // namespace SideBar
