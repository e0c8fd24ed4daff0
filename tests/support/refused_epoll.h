// Makes the system refuse to watch descriptors, as it does once its memory for epoll, or the user's share of
// watches, has run out. A program whose sources include refused_epoll.cc takes the place of the C library's
// epoll_ctl for the whole process; it passes every call on until a test asks for refusals.
#pragma once

namespace refused_epoll {

// The next count additions of a descriptor to an epoll set fail with error; changes and removals still pass.
void refuse_adds(int count, int error);
// The refusals asked for and not yet made.
int refusals_left();

}  // namespace refused_epoll
