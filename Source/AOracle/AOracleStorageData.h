// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleStorageData, the storage settings that the storage tab page of a key
// constraint's form edits; AOracleUtil::GetStorageClause turns them into the USING INDEX clause.
// Each value has a flag telling that the user changed it; only changed values reach the clause.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

struct AOracleStorageData
{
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
    CString initialUnit; // K, M ...
    BOOL bInitialUnitChanged = FALSE;
    CString next;
    BOOL bNextChanged = FALSE;
    CString nextUnit;
    BOOL bNextUnitChanged = FALSE;
    CString pctIncrease;
    BOOL bPctIncreaseChanged = FALSE;
    CString minExtents;
    BOOL bMinExtentsChanged = FALSE;
    CString maxExtents; // "2147483645" stands for unlimited
    BOOL bMaxExtentsChanged = FALSE;
    BOOL bUnlimited = FALSE;
    BOOL bUnlimitedChanged = FALSE;
    BOOL bInUse = FALSE; // the clause is produced only when set
};
