// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleUniqueKeyDlg, the unique key form of a table (dialog
// template 30011, first page of AOracleUniqueKeyChildFrame). It is the primary key form with the
// controls 1601 to 1611 in the same roles, the keyword "UNIQUE ", its own lookup, texts and help;
// it reads the key index's storage at load and hands its record to the storage page as the
// primary key form does. User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"

class AOracleUniqueKeyDlg : public AOraclePrimaryKeyDlg
{
    DECLARE_DYNCREATE(AOracleUniqueKeyDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1601,
        IDC_TABLE = 1602,
        IDC_CONSTRAINT = 1603,
        IDC_DISABLE = 1604,
        IDC_AVAILABLE = 1605,
        IDC_ADD = 1606,
        IDC_ADD_ALL = 1607,
        IDC_REMOVE = 1608,
        IDC_REMOVE_ALL = 1609,
        IDC_COLUMNS = 1610,
        IDC_EXCEPTIONS = 1611,
    };
    static const Kind kUniqueKey;

protected:
    AOracleUniqueKeyDlg();

    DECLARE_MESSAGE_MAP()
};
