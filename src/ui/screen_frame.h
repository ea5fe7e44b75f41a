// The screen every view looks at: its size, the part of it a player can always see and reach
// (the safe area), and how far a tap may wander before it is a swipe.
#pragma once

namespace ic::screen {
inline constexpr double kWidth = 400;
inline constexpr double kHeight = 720;
// The view is never narrower than a 9:19.5 phone's (1080 x 2340): on a narrower display
// (20:9, 9:21) it keeps this width and grows taller, and the frame covers what it shows above
// and below the screen. A view as tall as two screens is the most it grows; a thinner display
// is letterboxed.
inline constexpr double kMinViewWidth = 332;
inline constexpr double kMaxViewHeight = 2 * kHeight;
// Whatever a player must read or press stands within the middle of its screen, this many
// pixels clear of the narrowest view's sides.
inline constexpr double kSafeMargin = 5;
inline constexpr double kSafeWidth = kMinViewWidth - 2 * kSafeMargin;
// A status bar or a notch covers the top of a phone's display.
inline constexpr double kSafeTop = 24;
// A phone's screen is about 400 display points wide, so a world pixel is about one point:
// a press that wanders farther than this is a swipe.
inline constexpr double kTapSlop = 12;
}  // namespace ic::screen
