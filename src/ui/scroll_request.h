// The scroll request: the one operation that starts a one-row scroll of a shop list. The
// arrow buttons make it, and so do swipes. Each list's container (mpc_cont, mps_cont,
// ofm_cont) answers it; swipes find the container by its kind.
#pragma once

namespace ic {

enum class ScrollDirection {
  later_rows,    // the down arrow's: the list moves up, later rows come into view
  earlier_rows,  // the up arrow's: the list moves down, earlier rows come back
};

class ScrollTarget {
 public:
  virtual ~ScrollTarget() = default;
  // Starts a one-row scroll in the direction if the list's bounds (and, for the gym list, the
  // overview) allow it; true if granted. No sprite change and no input gate: callers that
  // need them (the arrows) do that themselves.
  virtual bool scroll_request(ScrollDirection d) = 0;
};

}  // namespace ic
