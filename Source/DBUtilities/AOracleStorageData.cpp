// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleStorageData, the defaults and flags of a key index's storage settings (see
// AOracleStorageData.h).
#include "DBUtilities/AOracleStorageData.h"

void AOracleStorageData::SetDefaults()
{
    tablespace.Empty();
    pctFree = "10";
    iniTrans = "0";
    maxTrans = "0";
    initial = "0";
    initialUnit = "KB";
    next = "0";
    nextUnit = "KB";
    pctIncrease = "50";
    minExtents = "0";
    maxExtents = "0";
    bUnlimited = FALSE;
}

void AOracleStorageData::ClearFlags()
{
    bTablespaceChanged = bPctFreeChanged = bIniTransChanged = bMaxTransChanged = FALSE;
    bInitialChanged = bInitialUnitChanged = bNextChanged = bNextUnitChanged = FALSE;
    bPctIncreaseChanged = bMinExtentsChanged = bMaxExtentsChanged = bUnlimitedChanged = FALSE;
    bInUse = FALSE;
}
