// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: when the files the program rewrites reach the disk. The atomic rewrites
// (CAtomicFile, the registry store) write a new file, rename it over the old one and flush the
// file and the folder of the rename to the disk. A program may hold those flushes for a while:
// the rewrites still put complete files in place (and report failed writes and renames) at once,
// and the files the hold made (none was there before, or the one there was written while held)
// and the folders are listed and flushed, each once, when the last hold ends; a file that was on
// the disk before the hold is still flushed before it is replaced, so a crash never leaves it
// empty. The workbench holds them from its start until its main window is on screen, where a
// first start's many small rewrites would otherwise each wait for the disk. Any thread.
#pragma once

#include "core/WinTypes.h"

// Begins a hold (holds nest).
void AfxHoldFileSyncs();
// Ends a hold; the last one flushes what was held. Returns how many files and folders it
// flushed (0 while another hold is still active).
int AfxReleaseFileSyncs();

// Flushes the open file fd, which is or is about to be renamed to path, unless a hold is active
// and path is a file the hold made (see above), in which case path is listed. FALSE (errno set) when the
// flush failed.
BOOL AfxSyncRewrittenFile(int fd, const char* path);
// Flushes the folder so that a rename in it survives a crash, or lists it while a hold is active.
// A failure only costs that guarantee and is not reported.
void AfxSyncFolder(const char* folder);
