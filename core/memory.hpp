#pragma once
// How the program's allocator treats large blocks. A generation builds and
// drops texts of several megabytes (custom code, pasted pages); by default
// glibc hands such blocks back to the system as soon as they are freed, and
// the next generation pays a page fault for every 4 KB it takes back. The
// programs call this once at start: blocks up to 32 MB come from the heap,
// and up to 64 MB of freed heap is kept for the next generation. Elsewhere
// (another C library) it does nothing.
namespace qv {

void keepLargeBlocksForReuse();

}  // namespace qv
