// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleProfileDlg, the profile form (see AOracleProfileDlg.h).
#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"

#include "DBUtilities/AOracleUtil.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleProfileDlg;
using Sql = AOracleProfileSql;

constexpr int kProfileImage = 71;
constexpr const char* kProfileLookup = "SELECT name FROM sys.profname$";
// The SELECT column of the resource name, which keys every limit row.
constexpr int kResourceColumn = 1;

const DWORD kHelpIds[] = {1296, 1901, 1281, 1902, 1282, 1903, 1283, 1904, 1284, 1905, 1285, 1906, 1286,
                          1907, 1287, 1908, 1288, 1909, 1289, 1910, 1290, 1911, 1291, 1912, 1292, 1913,
                          1293, 1914, 1294, 1915, 1295, 1916, 1279, 1917, 1280, 1918, 0,    0};

// The combo box of limit n: filled from the row of its resource, "Default" or "Unlimited" to
// choose; the rows keep the profile's picture.
constexpr AControlBindingRow limitRow(int n)
{
    // clang-format off
    return {.kind = DCI_COMBOBOX, .control = Dlg::IDC_FIRST_LIMIT + n, .column = 3, .picture = kProfileImage,
            .initial = "Default", .choices = {"Default", "Unlimited"}, .masterColumn = kResourceColumn,
            .activation = Sql::kLimits[static_cast<size_t>(n)].resource};
    // clang-format on
}

// clang-format off
// The key of each row (its resource name, read without a control), the profile, the limits in
// the order of kLimits, the verify function.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_EDIT, .column = kResourceColumn},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_PROFILE, .column = 2, .picture = kProfileImage, .noAutoNone = TRUE,
     .lookup = kProfileLookup, .onAlter = FALSE},
    limitRow(0), limitRow(1), limitRow(2), limitRow(3), limitRow(4), limitRow(5), limitRow(6), limitRow(7),
    limitRow(8), limitRow(9), limitRow(10), limitRow(11), limitRow(12), limitRow(13), limitRow(14),
    {.kind = DCI_EDIT, .control = Dlg::IDC_FUNCTION, .column = 3, .picture = kProfileImage,
     .masterColumn = kResourceColumn, .activation = Sql::kFunctionResource},
};
static_assert(std::size(kBindings) == 3 + Sql::kLimitCount);

// "Profile : [%s%s] / Oracle Database %s - %s" of the Profiles folder (195); "Profile".
const AFormView::FormRow kForm = {
    .templateId = 379, .titleFormat = 455, .ownerElementType = 195, .typeText = 897, .helpId = 1900,
    .helpIds = kHelpIds, .syntax = 2, .select = Sql::BuildSelectSQL, .bindings = kBindings,
    .nameCombo = Dlg::IDC_PROFILE, .reloadOnName = TRUE, .noSchema = TRUE};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(AOracleProfileDlg, AFormView)

AOracleProfileDlg::AOracleProfileDlg() : AFormView(kForm) {}

AOracleProfileSql::Values AOracleProfileDlg::ReadValues()
{
    Sql::Values values;
    if (!ReadNamed(nullptr, &values.name))
        return values;
    for (int i = 0; i < kLimitCount; ++i)
        values.limits[static_cast<size_t>(i)] = WindowText(GetDlgItem(IDC_FIRST_LIMIT + i));
    values.function = ControlText(IDC_FUNCTION);
    values.functionDefault = IsChecked(m_functionDefault);
    return values;
}

void AOracleProfileDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROFILE, m_profileCombo);
    DDX_Control(pDX, IDC_FUNCTION_DEFAULT, m_functionDefault);
}

BOOL AOracleProfileDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    CWnd* pFunction = GetDlgItem(IDC_FUNCTION);
    const CString function = WindowText(pFunction);
    if (function == "DEFAULT")
    {
        m_functionDefault.SetCheck(BST_CHECKED);
        pFunction->SetWindowText("");
    }
    else if (function == "UNLIMITED")
        pFunction->SetWindowText("");
    return bResult;
}

CString AOracleProfileDlg::GetCreateSQL(BOOL bFormatted)
{
    return Sql::BuildSQL(GetConnection(), ReadValues(), FALSE, GetClauseSeparator(bFormatted));
}

CString AOracleProfileDlg::GetAlterSQL(BOOL bFormatted)
{
    return Sql::BuildSQL(GetConnection(), ReadValues(), TRUE, GetClauseSeparator(bFormatted));
}
