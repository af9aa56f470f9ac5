// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: FolderDisplayFlags, which items of a folder comparison get a row in the
// folder compare window, with their start-up values, and the one folder compare document. The
// program keeps one (FolderCompareState); no command changes the flags. Platform core only.
#pragma once

#include "core/WinTypes.h"

class CDirDoc;

struct FolderDisplayFlags
{
    BOOL m_bShowLeftOnly = FALSE;
    BOOL m_bShowRightOnly = FALSE;
    BOOL m_bShowDifferent = TRUE;
    BOOL m_bShowIdentical = TRUE;
    BOOL m_bShowBinary = TRUE;
    BOOL m_bHideBackups = FALSE;
    // The one folder compare document; null until its window opens, cleared by its destructor.
    CDirDoc* m_pFolderDoc = nullptr;
};

// The program's one set (user-interface thread only).
FolderDisplayFlags& FolderCompareState();
