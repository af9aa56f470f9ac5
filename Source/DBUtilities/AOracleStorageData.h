// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleStorageData, the storage settings of a key constraint's index that the
// constraint's form owns and its storage tab page (AOracleStorageDlg) edits;
// AOracleUtil::GetStorageClause turns them into the USING INDEX clause. Each value has a flag
// telling that the user changed it; only changed values reach the clause, and nothing at all
// while bInUse is clear. Sizes are the texts of the page's edits; the unit fields hold "KB" or
// "MB" as the page's unit lists show them. A value of "0" means the server's default.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

struct AOracleStorageData
{
    // The defaults with every change flag and the used flag clear.
    AOracleStorageData() { SetDefaults(); }
    // Puts the default values back (the flags stay as they are).
    void SetDefaults();
    // Clears the twelve change flags and the used flag; the values stay.
    void ClearFlags();

    CString tablespace;
    BOOL bTablespaceChanged = FALSE;
    CString pctFree;
    BOOL bPctFreeChanged = FALSE;
    CString iniTrans;
    BOOL bIniTransChanged = FALSE;
    CString maxTrans;
    BOOL bMaxTransChanged = FALSE;
    CString initial;
    BOOL bInitialChanged = FALSE;
    CString initialUnit; // "KB" or "MB"
    BOOL bInitialUnitChanged = FALSE;
    CString next;
    BOOL bNextChanged = FALSE;
    CString nextUnit; // "KB" or "MB"
    BOOL bNextUnitChanged = FALSE;
    CString pctIncrease;
    BOOL bPctIncreaseChanged = FALSE;
    CString minExtents;
    BOOL bMinExtentsChanged = FALSE;
    CString maxExtents; // "2147483645" stands for unlimited
    BOOL bMaxExtentsChanged = FALSE;
    BOOL bUnlimited = FALSE;
    BOOL bUnlimitedChanged = FALSE;
    BOOL bInUse = FALSE; // the clause is produced only when set: some value was changed
};
