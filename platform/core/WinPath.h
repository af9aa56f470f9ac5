// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the shell's path helpers (PathAppend, PathFindExtension ...) and the C
// runtime's _splitpath/_makepath, working on '/'-separated paths without drive letters. Buffers
// that a helper writes into are MAX_PATH bytes, as on Windows; a result that would not fit fails
// and leaves the buffer as it was. A backslash is an ordinary character in a name.
#pragma once

#include "core/WinTypes.h"

// TRUE when the file or folder exists (links followed).
BOOL PathFileExists(LPCTSTR pszPath);
// FILE_ATTRIBUTE_DIRECTORY (0x10) when the path is a folder, else FALSE.
BOOL PathIsDirectory(LPCTSTR pszPath);
// TRUE unless the path starts with '/' (an empty path is relative).
BOOL PathIsRelative(LPCTSTR pszPath);

// Appends pszMore with one '/' between (a leading '/' of pszMore is skipped) and canonicalizes.
BOOL PathAppend(LPTSTR pszPath, LPCTSTR pszMore);
// pszDir joined with pszFile (an absolute pszFile stands alone), canonicalized, into pszDest.
// Returns pszDest, or nullptr when both are missing or the result does not fit.
LPTSTR PathCombine(LPTSTR pszDest, LPCTSTR pszDir, LPCTSTR pszFile);
// Resolves "." and ".." by name and collapses repeated '/'; ".." above the root is dropped,
// ".." at the start of a relative path kept; a relative path that empties becomes ".".
BOOL PathCanonicalize(LPTSTR pszBuf, LPCTSTR pszPath);

// Adds a trailing '/' unless there is one (an empty path stays empty). Returns a pointer to the
// terminating zero, nullptr when it would not fit.
LPTSTR PathAddBackslash(LPTSTR pszPath);
// Removes one trailing '/' unless the path is "/". Returns a pointer to the terminating zero
// when one was removed, else to the last character.
LPTSTR PathRemoveBackslash(LPTSTR pszPath);
// Cuts the last component and its '/' ("/a/b.txt" -> "/a", "/a" -> "/", "b.txt" -> "").
// TRUE when something was removed.
BOOL PathRemoveFileSpec(LPTSTR pszPath);
// Keeps only the last component.
void PathStripPath(LPTSTR pszPath);

// The last component (a trailing '/' belongs to it: "/a/b/" gives "b/").
LPTSTR PathFindFileName(LPTSTR pszPath);
LPCTSTR PathFindFileName(LPCTSTR pszPath);
// The last '.' of the last component with what follows it, or the terminating zero when there
// is none (a '.' followed by a space is no extension).
LPTSTR PathFindExtension(LPTSTR pszPath);
LPCTSTR PathFindExtension(LPCTSTR pszPath);
void PathRemoveExtension(LPTSTR pszPath);
// Replaces (or adds) the extension; pszExt includes its '.'.
BOOL PathRenameExtension(LPTSTR pszPath, LPCTSTR pszExt);

// Splits a path into folder (with its trailing '/'), file name and extension (with its '.');
// drive is always empty. Any output may be nullptr; the others must hold _MAX_DIR, _MAX_FNAME
// and _MAX_EXT bytes (longer parts are cut).
void _splitpath(LPCTSTR path, LPTSTR drive, LPTSTR dir, LPTSTR fname, LPTSTR ext);
// Joins the parts: a '/' after dir unless it ends in one, a '.' before ext unless it starts
// with one; drive is ignored. path must hold _MAX_PATH bytes (the result is cut to fit).
void _makepath(LPTSTR path, LPCTSTR drive, LPCTSTR dir, LPCTSTR fname, LPCTSTR ext);
