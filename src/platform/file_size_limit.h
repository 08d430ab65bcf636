#pragma once

namespace platform {

// A write that would make a file larger than the process's file-size limit
// (the shell's "ulimit -f") ends the process by SIGXFSZ unless the signal is
// ignored: the program would vanish at its first save, without a word.
// Ignored, such a write fails with EFBIG, as a write on a full disk fails,
// and the save that made it goes its own failure path (the old file stays
// whole and the user is told). The setting holds for the whole process, its
// threads included. Call first thing in main, before any file is written;
// the test programs call it there too, so their saves fail as the program's do.
void LetWritesFailAtFileSizeLimit();

} // namespace platform
