// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the dropped-files block behind an HDROP. The window layer makes one for
// WM_DROPFILES, the data-transfer classes for CF_HDROP data; DragQueryFile and its family read it.
//
// Layout of the block (a global memory block, core/WinMemory.h), as the shell lays it out:
//   DROPFILES header: DWORD pFiles (offset of the file list), POINT pt (drop point, client
//   coordinates), BOOL fNC (dropped outside the client area), BOOL fWide (always FALSE here)
//   at pFiles: each path in UTF-8 with a terminating zero byte, then one more zero byte.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

typedef struct _DROPFILES
{
    DWORD pFiles;
    POINT pt;
    BOOL fNC;
    BOOL fWide;
} DROPFILES, *LPDROPFILES;

namespace tarvik::ui
{
// A new block listing the files; NULL when out of memory.
HGLOBAL MakeDropFilesBlock(const std::vector<CString>& files, POINT point = POINT{0, 0},
                           BOOL bNonClient = FALSE);
// The files of a block; false when hDrop is no well-formed block (a list running past the end
// of the block counts as malformed).
bool ReadDropFilesBlock(HGLOBAL hDrop, std::vector<CString>* files, DROPFILES* header = nullptr);
} // namespace tarvik::ui
