#pragma once

namespace GE {

// Whether SDL's video runs on a driver that shows nothing (dummy, offscreen); false before it starts.
bool headless_video();

}  // namespace GE
