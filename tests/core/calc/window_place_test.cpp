#include "calc/window_place.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tolvane {

void PrintTo(const ScreenRect& r, std::ostream* os) {
  *os << r.width << "x" << r.height << " at (" << r.x << ", " << r.y << ")";
}

namespace {

constexpr ScreenSize kWanted{780, 650};
constexpr ScreenSize kLeast{480, 380};

struct PlaceCase {
  const char* name;
  ScreenRect area;
  ScreenRect owner;
  ScreenSize least;
  ScreenRect expected;
  BesideRules rules{};
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class FirstPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FirstPlace, BesideTheOwnerOrCoveringLeastOfIt) {
  const PlaceCase& c = GetParam();
  const ScreenRect place = placeBeside(c.area, c.owner, kWanted, c.least, c.rules);
  EXPECT_EQ(place, c.expected);
  EXPECT_GE(place.x, c.area.x);
  EXPECT_GE(place.y, c.area.y);
  EXPECT_LE(place.right(), c.area.right());
  EXPECT_LE(place.bottom(), c.area.bottom());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstPlace,
    ::testing::Values(
        PlaceCase{
            "RoomOnTheRight", {0, 0, 1920, 1080}, {0, 300, 162, 235}, kLeast, {170, 300, 780, 650}},
        PlaceCase{"RoomOnTheLeftOnly",
                  {0, 0, 1920, 1080},
                  {1758, 300, 162, 235},
                  kLeast,
                  {970, 300, 780, 650}},
        // 1280 x 800 with the main window centred: narrowed to the left's
        // 552, and raised so that its bottom stays on the screen.
        PlaceCase{"NarrowedOnTheRoomierSide",
                  {0, 0, 1280, 800},
                  {560, 280, 162, 235},
                  kLeast,
                  {0, 150, 552, 650}},
        // Narrower than its tables would like, rather than over the owner.
        PlaceCase{"BesideBelowTheNarrowest",
                  {0, 0, 1280, 800},
                  {560, 280, 162, 235},
                  kLeast,
                  {0, 150, 552, 650},
                  {8, 600}},
        // Neither side holds the wanted 780, and both have 553: the right.
        PlaceCase{"NeitherSideHoldsItTheRightWins",
                  {0, 0, 1280, 800},
                  {561, 280, 158, 235},
                  kLeast,
                  {727, 150, 553, 650}},
        // Where it must cover the owner, as wide as its tables would like.
        PlaceCase{"CoveringAtTheNarrowest",
                  {0, 0, 1024, 768},
                  {433, 277, 162, 235},
                  kLeast,
                  {0, 118, 600, 650},
                  {8, 600}},
        // 1024 x 768 with the main window centred: 520 wide against the left
        // edge covers 87 columns of it, against the right 91.
        PlaceCase{"NoRoomCoversLeast",
                  {0, 0, 1024, 768},
                  {433, 277, 162, 235},
                  kLeast,
                  {0, 118, 520, 650}},
        // 1280 x 800 at twice the scale: the screen is 640 x 400 of Qt's
        // pixels, and the window as narrow as its least.
        PlaceCase{
            "TwiceTheScale", {0, 0, 640, 400}, {239, 83, 162, 235}, {560, 380}, {80, 0, 560, 400}},
        // A least larger than the screen still keeps the window on it.
        PlaceCase{"LeastAboveTheScreen",
                  {0, 0, 640, 400},
                  {239, 83, 162, 235},
                  {700, 450},
                  {0, 0, 640, 400}},
        // Below the window's top edge the owner is covered least by a window
        // raised to the top of the area.
        PlaceCase{"CoversLessWhenRaised",
                  {0, 0, 1024, 1400},
                  {433, 1000, 162, 235},
                  kLeast,
                  {0, 0, 520, 650}},
        // A second screen left of the first, at negative coordinates.
        PlaceCase{"ScreenAtNegativeX",
                  {-1920, 0, 1920, 1080},
                  {-1920, 40, 162, 235},
                  kLeast,
                  {-1750, 40, 780, 650}}),
    [](const ::testing::TestParamInfo<PlaceCase>& param) { return std::string(param.param.name); });

TEST(FirstPlace, OverlapArea) {
  EXPECT_EQ(overlapArea({0, 0, 10, 10}, {5, 5, 10, 10}), 25);
  EXPECT_EQ(overlapArea({0, 0, 10, 10}, {10, 0, 10, 10}), 0);  // edges that touch share none
  EXPECT_EQ(overlapArea({0, 0, 10, 10}, {20, 20, 5, 5}), 0);
}

struct SharedCase {
  const char* name;
  ScreenRect area;
  ScreenRect owner;
  ScreenSize least;
  SharedPlaces expected;
};

void PrintTo(const SharedCase& c, std::ostream* os) {
  *os << c.name;
}

class ClearOfTheOwner : public ::testing::TestWithParam<SharedCase> {};

// The owner's frames below are the main window's, 162 x 217 (offscreen) or
// 160 x 215 (twice the scale), centred on the area as it starts.
TEST_P(ClearOfTheOwner, CoversNoneOfIt) {
  const SharedCase& c = GetParam();
  const SharedPlaces places = placeClearOf(c.area, c.owner, kWanted, c.least);
  EXPECT_EQ(places.window, c.expected.window);
  EXPECT_EQ(places.owner, c.expected.owner);
  for (const ScreenRect& r : {places.window, places.owner}) {
    EXPECT_GE(r.x, c.area.x);
    EXPECT_GE(r.y, c.area.y);
    EXPECT_LE(r.right(), c.area.right());
    EXPECT_LE(r.bottom(), c.area.bottom());
  }
  if (!(places.owner == c.owner) ||
      !(places.window == placeBeside(c.area, c.owner, kWanted, c.least))) {
    EXPECT_EQ(overlapArea(places.window, places.owner), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ClearOfTheOwner,
                         ::testing::Values(
                             // Room on a side: placeBeside's place, the owner where it was.
                             SharedCase{"BesideWhereThereIsRoom",
                                        {0, 0, 1920, 1080},
                                        {879, 431, 162, 217},
                                        {540, 620},
                                        {{1049, 430, 780, 650}, {879, 431, 162, 217}}},
                             // 1024 x 768: 423 on each side, 268 below; the owner goes left.
                             SharedCase{"OwnerMovedAside",
                                        {0, 0, 1024, 768},
                                        {431, 275, 162, 217},
                                        {540, 620},
                                        {{170, 118, 780, 650}, {0, 275, 162, 217}}},
                             // 800 x 1000: no room beside, 575 below; there, shortened to it.
                             SharedCase{"BelowShortened",
                                        {0, 0, 800, 1000},
                                        {319, 200, 162, 217},
                                        {540, 500},
                                        {{20, 425, 780, 575}, {319, 200, 162, 217}}},
                             // Nearer the right edge: the owner goes right, the window left of it.
                             SharedCase{"OwnerOnTheRightGoesRight",
                                        {0, 0, 960, 540},
                                        {500, 162, 160, 215},
                                        {540, 380},
                                        {{12, 0, 780, 540}, {800, 162, 160, 215}}},
                             // 1280 x 800 at twice the scale: 472 beside a moved owner is below
                             // 800 x 800 and a 14 pt font: too narrow for the two side by side,
                             // and 283 above and 284 below; the owner goes up, the window under it.
                             SharedCase{"OwnerMovedUp",
                                        {0, 0, 800, 800},
                                        {319, 291, 162, 217},
                                        {782, 506},
                                        {{18, 225, 782, 575}, {319, 0, 162, 217}}},
                             // the least 540, so it covers the owner as placeBeside has it.
                             SharedCase{"NoRoomAnywhere",
                                        {0, 0, 640, 400},
                                        {240, 92, 160, 215},
                                        {540, 380},
                                        {{100, 0, 540, 400}, {240, 92, 160, 215}}}),
                         [](const ::testing::TestParamInfo<SharedCase>& param) {
                           return std::string(param.param.name);
                         });

// A window left where it covers the owner, as the owner starts again centred
// in the next run: the owner moves the least it takes to be clear of it.
TEST(ClearOfTheOwner, OwnerMovesOffARememberedPlace) {
  struct Case {
    const char* name;
    ScreenRect window;
    ScreenRect owner;
    ScreenRect expected;
  };
  constexpr ScreenRect area{0, 0, 1024, 768};
  const Case cases[] = {
      {"ClearAlready", {600, 0, 400, 300}, {432, 267, 160, 234}, {432, 267, 160, 234}},
      {"ToTheLeft", {168, 123, 782, 645}, {432, 267, 160, 234}, {0, 267, 160, 234}},
      {"ToTheRight", {0, 123, 700, 645}, {432, 267, 160, 234}, {708, 267, 160, 234}},
      {"Below", {0, 0, 1024, 400}, {432, 267, 160, 234}, {432, 408, 160, 234}},
      // The whole area taken: nowhere clear, so where it was.
      {"NowhereClear", {0, 0, 1024, 768}, {432, 267, 160, 234}, {432, 267, 160, 234}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ownerClearOf(area, c.window, c.owner, 8), c.expected) << c.name;
  }
}

struct FitCase {
  const char* name;
  ScreenRect area;
  ScreenRect place;
  ScreenRect expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class RememberedPlace : public ::testing::TestWithParam<FitCase> {};

TEST_P(RememberedPlace, FitsInsideTheArea) {
  const FitCase& c = GetParam();
  EXPECT_EQ(fitInside(c.area, c.place, kLeast), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RememberedPlace,
    ::testing::Values(
        FitCase{"InsideStays", {0, 0, 1920, 1080}, {300, 200, 800, 600}, {300, 200, 800, 600}},
        FitCase{"PastTheRightEdgeMovesIn",
                {0, 0, 1280, 800},
                {728, 100, 563, 640},
                {717, 100, 563, 640}},
        FitCase{
            "AboveTheTopMovesDown", {0, 24, 1280, 776}, {10, -30, 700, 600}, {10, 24, 700, 600}},
        FitCase{"LargerThanANewScreenShrinks",
                {0, 0, 1024, 768},
                {500, 300, 1800, 1000},
                {0, 0, 1024, 768}},
        FitCase{"SmallerThanTheLeastGrows",
                {0, 0, 1920, 1080},
                {100, 100, 200, 100},
                {100, 100, 480, 380}},
        FitCase{"OnAScreenNoLongerThere",
                {0, 0, 1920, 1080},
                {2500, 1300, 780, 650},
                {1140, 430, 780, 650}}),
    [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tolvane
