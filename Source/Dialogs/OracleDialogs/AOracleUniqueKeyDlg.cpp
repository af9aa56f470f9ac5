// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleUniqueKeyDlg, the unique key form (see AOracleUniqueKeyDlg.h).
#include "Dialogs/OracleDialogs/AOracleUniqueKeyDlg.h"

namespace
{
const DWORD kHelpIds[] = {1601, 12001, 1602, 12002, 1603, 12003, 1604, 12004, 1605, 12005, 1606, 12006,
                          1607, 12007, 1608, 12008, 1609, 12009, 1610, 12010, 1611, 12011, 0,    0};
} // namespace

const AOraclePrimaryKeyDlg::Kind AOracleUniqueKeyDlg::kUniqueKey = {
    30011,
    829,  // "Uniquekey :  [%s.%s] / Oracle Database %s - %s"
    1266, // "Unique Key"
    IDC_SCHEMA, IDC_TABLE,      IDC_CONSTRAINT, IDC_DISABLE,    IDC_AVAILABLE, IDC_ADD, IDC_ADD_ALL,
    IDC_REMOVE, IDC_REMOVE_ALL, IDC_COLUMNS,    IDC_EXCEPTIONS, "U",           29,      "UNIQUE ",
    1294, // "Please selected at least on column for the unique key."
    12000,      kHelpIds,
};

IMPLEMENT_DYNCREATE(AOracleUniqueKeyDlg, AOraclePrimaryKeyDlg)

BEGIN_MESSAGE_MAP(AOracleUniqueKeyDlg, AOraclePrimaryKeyDlg)
ON_CBN_SELCHANGE(AOracleUniqueKeyDlg::IDC_SCHEMA, OnSchemaChanged)
ON_CBN_SELCHANGE(AOracleUniqueKeyDlg::IDC_TABLE, OnTableChanged)
ON_CBN_SELCHANGE(AOracleUniqueKeyDlg::IDC_CONSTRAINT, OnConstraintChanged)
ON_BN_CLICKED(AOracleUniqueKeyDlg::IDC_DISABLE, OnDisableClicked)
ON_BN_CLICKED(AOracleUniqueKeyDlg::IDC_ADD, OnAdd)
ON_BN_CLICKED(AOracleUniqueKeyDlg::IDC_ADD_ALL, OnAddAll)
ON_BN_CLICKED(AOracleUniqueKeyDlg::IDC_REMOVE, OnRemove)
ON_BN_CLICKED(AOracleUniqueKeyDlg::IDC_REMOVE_ALL, OnRemoveAll)
END_MESSAGE_MAP()

AOracleUniqueKeyDlg::AOracleUniqueKeyDlg() : AOraclePrimaryKeyDlg(kUniqueKey) {}
