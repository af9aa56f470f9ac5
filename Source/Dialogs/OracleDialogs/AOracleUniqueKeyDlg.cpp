// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleUniqueKeyDlg, the unique key form (see AOracleUniqueKeyDlg.h).
#include "Dialogs/OracleDialogs/AOracleUniqueKeyDlg.h"

namespace
{
using Dlg = AOracleUniqueKeyDlg;

const DWORD kHelpIds[] = {1601, 12001, 1602, 12002, 1603, 12003, 1604, 12004, 1605, 12005, 1606, 12006,
                          1607, 12007, 1608, 12008, 1609, 12009, 1610, 12010, 1611, 12011, 0,    0};
constexpr const char* kConstraintLookup =
    "select constraint_name from sys.all_constraints where constraint_type = 'U' and owner = ':1' order by "
    "constraint_name";

const auto kBindings = Dlg::KeyBindings(Dlg::kUniqueKey);

// clang-format off
// "Uniquekey :  [%s.%s] / Oracle Database %s - %s" of a table's constraints folder (141);
// "Unique Key".
const AFormView::FormRow kForm = {
    .templateId = 30011, .titleFormat = 829, .ownerElementType = 141, .typeText = 1266, .helpId = 12000,
    .helpIds = kHelpIds, .syntax = 2, .select = AOraclePrimaryKeySql::BuildSelectSQL, .bindings = kBindings,
    .schemaCombo = Dlg::IDC_SCHEMA, .nameCombo = Dlg::IDC_CONSTRAINT, .refillOnSchema = Dlg::IDC_TABLE,
    .reloadOnName = TRUE};
// clang-format on
} // namespace

// clang-format off
const AOraclePrimaryKeyDlg::Kind AOracleUniqueKeyDlg::kUniqueKey = {
    .pForm = &kForm,
    // "Please selected at least on column for the unique key."
    .controls = {.schema = IDC_SCHEMA, .table = IDC_TABLE, .constraint = IDC_CONSTRAINT, .disable = IDC_DISABLE,
                 .exceptions = IDC_EXCEPTIONS, .available = IDC_AVAILABLE, .columns = IDC_COLUMNS,
                 .nEmptyListMessage = 1294},
    .add = IDC_ADD, .addAll = IDC_ADD_ALL, .remove = IDC_REMOVE, .removeAll = IDC_REMOVE_ALL,
    .pszConstraintLookup = kConstraintLookup, .nConstraintImage = 29, .pszKeyword = "UNIQUE "};
// clang-format on

IMPLEMENT_DYNCREATE(AOracleUniqueKeyDlg, AOraclePrimaryKeyDlg)

BEGIN_MESSAGE_MAP(AOracleUniqueKeyDlg, AOraclePrimaryKeyDlg)
END_MESSAGE_MAP()

AOracleUniqueKeyDlg::AOracleUniqueKeyDlg() : AOraclePrimaryKeyDlg(kUniqueKey) {}
