#pragma once

// Where the Layout window goes on the screen, as pure geometry in the
// screen's logical pixels, so that the rules hold without a display: beside
// the main window where the screen has room, else below or above it, else
// beside it with the main window moved aside, else where it covers least of
// it, and never past the area the desktop leaves free. A place the user left
// it in is brought back inside that area, shrunk if the screen is now
// smaller.
//
// Every rectangle is a window's frame, title bar included.
//   area 1920 x 1080, main window 160 x 230 at (0, 300), wanted 780 x 650:
//   the Layout window at (168, 300), 780 x 650, right of it with a gap of 8.

namespace tolvane {

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr int right() const noexcept { return x + width; }    // one past
  constexpr int bottom() const noexcept { return y + height; }  // one past
  friend constexpr bool operator==(const ScreenRect& a, const ScreenRect& b) noexcept {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The pixels two rectangles share.
[[nodiscard]] long long overlapArea(const ScreenRect& a, const ScreenRect& b) noexcept;

struct BesideRules {
  int gap = 8;          // between the two frames
  int narrowest = 520;  // the width it keeps where it must cover the owner
};

// The first place: `wanted` bounded by the area (though never below `least`
// while the area holds it), right of the owner if that has room, else left
// of it, either narrowed as far as `least`; level with the owner's top as far
// as the area's bottom allows. Where neither side has room for `least`, the
// width is `narrowest` (or `least`, if more) and the place, pushed against
// the area's edges, the one that covers the least of the owner.
[[nodiscard]] ScreenRect placeBeside(const ScreenRect& area, const ScreenRect& owner,
                                     ScreenSize wanted, ScreenSize least,
                                     const BesideRules& rules = {});

// The two windows' places when the window opens without covering any of its
// owner: beside it (placeBeside), else below or above it, shortened as far
// as `least`; else with the owner moved to the area's left or right edge, on
// its own side, and the window beside it; else with the owner moved to the
// top or bottom edge and the window under or over it. Where none of that
// has room, placeBeside's place, over the owner where it stands.
//   area 1024 x 768, owner 162 x 217 at (431, 275), wanted 780 x 650, least
//   540 x 620: the owner moved to (0, 275), the window at (170, 118), 780 x 650.
struct SharedPlaces {
  ScreenRect window;
  ScreenRect owner;
};
[[nodiscard]] SharedPlaces placeClearOf(const ScreenRect& area, const ScreenRect& owner,
                                        ScreenSize wanted, ScreenSize least,
                                        const BesideRules& rules = {});

// Where the owner goes so that a window at `window` covers none of it: left
// or right of the window, or above or below it, `gap` apart, whichever is the
// shortest move inside the area; the owner as it is where it is clear
// already or no move clears it.
//   area 1024 x 768, window 782 x 645 at (168, 123), owner 160 x 234 at
//   (432, 267): to (0, 267), left of the window.
[[nodiscard]] ScreenRect ownerClearOf(const ScreenRect& area, const ScreenRect& window,
                                      const ScreenRect& owner, int gap);

// A remembered place made to fit the area: no larger than it (nor smaller
// than `least` while the area holds that), then moved in by as little as
// it takes.
[[nodiscard]] ScreenRect fitInside(const ScreenRect& area, const ScreenRect& place,
                                   ScreenSize least);

}  // namespace tolvane
