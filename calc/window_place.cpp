#include "calc/window_place.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tolvane {

namespace {

// At most the area's extent, and at least `least` where the area has that.
int boundedExtent(int wanted, int least, int area) noexcept {
  return std::max(std::min(wanted, area), std::min(least, area));
}

// The start that keeps [start, start + extent) inside [low, high) as far as
// it fits, moved from `start` by as little as it takes.
int keptInside(int start, int extent, int low, int high) noexcept {
  return std::max(low, std::min(start, high - extent));
}

}  // namespace

long long overlapArea(const ScreenRect& a, const ScreenRect& b) noexcept {
  const long long across = std::min(a.right(), b.right()) - std::max(a.x, b.x);
  const long long down = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
  return across > 0 && down > 0 ? across * down : 0;
}

ScreenRect placeBeside(const ScreenRect& area, const ScreenRect& owner, ScreenSize wanted,
                       ScreenSize least, const BesideRules& rules) {
  ScreenRect place;
  place.width = boundedExtent(wanted.width, least.width, area.width);
  place.height = boundedExtent(wanted.height, least.height, area.height);
  const int level = keptInside(owner.y, place.height, area.y, area.bottom());
  const int rightRoom = area.right() - owner.right() - rules.gap;
  const int leftRoom = owner.x - rules.gap - area.x;
  const int narrowest = std::min(place.width, std::max(rules.narrowest, least.width));
  // Narrower than it would like rather than over the owner, down to its least.
  if (std::max(rightRoom, leftRoom) >= std::min(place.width, least.width)) {
    // The right side when the window fits there whole, else the left, else
    // the side with more room.
    bool right = rightRoom >= leftRoom;
    if (rightRoom >= place.width)
      right = true;
    else if (leftRoom >= place.width)
      right = false;
    place.width = std::min(place.width, right ? rightRoom : leftRoom);
    place.x = right ? owner.right() + rules.gap : owner.x - rules.gap - place.width;
    place.y = level;
    return place;
  }

  // No side has room: the narrowest width, against the edge on the side with
  // more room, then the other, at the height that covers least of the owner;
  // level with it on a tie.
  place.width = narrowest;
  std::array<int, 2> xs{area.right() - place.width, area.x};
  if (leftRoom > rightRoom) std::swap(xs[0], xs[1]);
  const std::array<int, 3> ys{level, area.y, area.bottom() - place.height};
  ScreenRect best = place;
  long long leastCovered = -1;
  for (const int y : ys) {
    for (const int x : xs) {
      ScreenRect candidate = place;
      candidate.x = x;
      candidate.y = y;
      const long long covered = overlapArea(candidate, owner);
      if (leastCovered < 0 || covered < leastCovered) {
        leastCovered = covered;
        best = candidate;
      }
    }
  }
  return best;
}

namespace {

// Below the owner, else above it, as tall as the room there and no shorter
// than `least`; none where neither has that room.
std::optional<ScreenRect> placeOverOrUnder(const ScreenRect& area, const ScreenRect& owner,
                                           ScreenSize wanted, ScreenSize least, int gap) {
  const int belowRoom = area.bottom() - owner.bottom() - gap;
  const int aboveRoom = owner.y - gap - area.y;
  if (std::max(belowRoom, aboveRoom) < std::min(least.height, area.height)) return std::nullopt;
  const bool below = belowRoom >= aboveRoom;
  ScreenRect place;
  place.width = boundedExtent(wanted.width, least.width, area.width);
  place.height = std::min(boundedExtent(wanted.height, least.height, area.height),
                          below ? belowRoom : aboveRoom);
  place.x = keptInside(owner.x, place.width, area.x, area.right());
  place.y = below ? owner.bottom() + gap : owner.y - gap - place.height;
  return place;
}

}  // namespace

SharedPlaces placeClearOf(const ScreenRect& area, const ScreenRect& owner, ScreenSize wanted,
                          ScreenSize least, const BesideRules& rules) {
  const ScreenRect beside = placeBeside(area, owner, wanted, least, rules);
  if (overlapArea(beside, owner) == 0) return {beside, owner};
  if (const auto place = placeOverOrUnder(area, owner, wanted, least, rules.gap)) {
    return {*place, owner};
  }

  // The owner against the edge on its own side, the window beside it; else
  // against the top or bottom edge, the window under or over it.
  ScreenRect moved = owner;
  moved.y = keptInside(owner.y, owner.height, area.y, area.bottom());
  if (area.width - owner.width - rules.gap >= least.width) {
    const bool rightHalf = 2 * owner.x + owner.width > 2 * area.x + area.width;
    moved.x = rightHalf ? area.right() - owner.width : area.x;
    const ScreenRect place = placeBeside(area, moved, wanted, least, rules);
    if (overlapArea(place, moved) == 0) return {place, moved};
  }
  moved = owner;
  moved.x = keptInside(owner.x, owner.width, area.x, area.right());
  const bool lowerHalf = 2 * owner.y + owner.height > 2 * area.y + area.height;
  moved.y = lowerHalf ? area.bottom() - owner.height : area.y;
  if (const auto place = placeOverOrUnder(area, moved, wanted, least, rules.gap)) {
    return {*place, moved};
  }
  return {beside, owner};
}

ScreenRect ownerClearOf(const ScreenRect& area, const ScreenRect& window, const ScreenRect& owner,
                        int gap) {
  if (overlapArea(window, owner) == 0) return owner;
  const int x = keptInside(owner.x, owner.width, area.x, area.right());
  const int y = keptInside(owner.y, owner.height, area.y, area.bottom());
  const std::array<ScreenRect, 4> moves{
      ScreenRect{window.x - gap - owner.width, y, owner.width, owner.height},
      ScreenRect{window.right() + gap, y, owner.width, owner.height},
      ScreenRect{x, window.y - gap - owner.height, owner.width, owner.height},
      ScreenRect{x, window.bottom() + gap, owner.width, owner.height}};
  ScreenRect best = owner;
  long long shortest = -1;
  for (const ScreenRect& moved : moves) {
    const bool inside = moved.x >= area.x && moved.y >= area.y && moved.right() <= area.right() &&
                        moved.bottom() <= area.bottom();
    if (!inside || overlapArea(window, moved) > 0) continue;
    const long long dx = moved.x - owner.x;
    const long long dy = moved.y - owner.y;
    if (shortest < 0 || dx * dx + dy * dy < shortest) {
      shortest = dx * dx + dy * dy;
      best = moved;
    }
  }
  return best;
}

ScreenRect fitInside(const ScreenRect& area, const ScreenRect& place, ScreenSize least) {
  ScreenRect fitted;
  fitted.width = boundedExtent(place.width, least.width, area.width);
  fitted.height = boundedExtent(place.height, least.height, area.height);
  fitted.x = keptInside(place.x, fitted.width, area.x, area.right());
  fitted.y = keptInside(place.y, fitted.height, area.y, area.bottom());
  return fitted;
}

}  // namespace tolvane
