// The command prefix that runs a program on a virtual X display. xvfb-run -a
// picks a free display number by looking, so two tests starting at once can
// pick the same one and one of them finds no display: the lock lets one
// virtual display start at a time.
#pragma once

namespace ogtest {

inline constexpr const char* kOnVirtualDisplay = "flock /tmp/orbglimmers-xvfb.lock xvfb-run -a";

}  // namespace ogtest
