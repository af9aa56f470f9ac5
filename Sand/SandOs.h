// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the thin operating-system layer (memory, mutexes, files and folders, a few text
// functions) that every other layer of the library goes through. Built over platform core.
#pragma once

#include "core/KernelObjects.h"

#include <cstdint>
#include <cstdio>

namespace sand
{
// ---- Memory -----------------------------------------------------------------------------------
// A block of size rounded up to a multiple of 8 bytes, zero-filled; nullptr for a size of 0 or
// less or when memory runs out. Free it with Release.
void* Allocate(long long size);
// Frees a block of Allocate; nothing happens for nullptr.
void Release(void* block);

// ---- Mutex ------------------------------------------------------------------------------------
// A recursive lock with a valid flag; a zero-filled record is a not-yet-created mutex, which the
// first MutexLock creates.
struct SandMutex
{
    CRITICAL_SECTION section;
    int valid; // 1 once the section was initialised
};

void MutexCreate(SandMutex* mutex);
// Creates the mutex first when it is not valid, then waits for it without a time limit. The
// holding thread may lock it again (and must unlock as often).
void MutexLock(SandMutex* mutex);
void MutexUnlock(SandMutex* mutex);
// Destroys the lock when valid and clears the flag. Nobody may hold it.
void MutexClose(SandMutex* mutex);

// ---- Files and folders ------------------------------------------------------------------------
// Mode 1 "w", 2 and 3 "w+", 4 "a+", anything else "r". nullptr for an absent or empty path or when
// the file cannot be opened.
FILE* FileOpen(const char* path, int mode);
// Mode 1: fully buffered with a 2048-byte buffer; any other mode: unbuffered.
void FileSetBuffering(FILE* file, int mode);
// Writes the text when both are given.
void FileWrite(FILE* file, const char* text);
void FileClose(FILE* file);
// 1 when an entry (file or folder) exists at the path, else 0 (also for an absent or empty path).
int FileExists(const char* path);
// Uses at most the first 256 characters and drops one trailing '/' (or '\'); 1 when that is an
// existing folder or was created (one level), else 0.
int DirectoryEnsure(const char* path);
// The working folder, at most 255 characters; empty when it cannot be read.
void CurrentDirectory(char out[256]);

// ---- Text -------------------------------------------------------------------------------------
// Turns a-z into capitals in place.
void UpperCase(char* text);
// Ends the text after the last non-blank among its first length characters; returns the index of
// that character, -1 when all are blanks (the text is then empty).
int TrimRight(char* text, int length);
// Reads a signed decimal 64-bit integer after optional white space; trailing characters are
// ignored. 1 and the value (when value is given), or 0 when no number starts the text.
int ParseInt64(const char* text, int64_t* value);
} // namespace sand
