// The screen every view looks at: its size, the part of it a player can always see and reach
// (the safe area), and how far a tap may wander before it is a swipe.
#pragma once

namespace ic::screen {
inline constexpr double kWidth = 400;
inline constexpr double kHeight = 720;
// The narrowest view of the shapes we support (9:19.5 phones, 1080 x 2340) is 332 wide:
// whatever a player must read or press stands within the middle 332 of its screen.
inline constexpr double kSafeWidth = 332;
// A status bar or a notch covers the top of a phone's display.
inline constexpr double kSafeTop = 24;
// A phone's screen is about 400 display points wide, so a world pixel is about one point:
// a press that wanders farther than this is a swipe.
inline constexpr double kTapSlop = 12;
}  // namespace ic::screen
