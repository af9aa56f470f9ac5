// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraintRoot — its row of the node kit (the block of a table's
// constraint folder), the constraints' labels and New with the constraint-kind dialog.
#include "AOracle/ATreeOracleTableConstraintRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleTableConstraint.h"
#include "ATarvikAppServices.h"
#include "Dialogs/OracleDialogs/AOracleCheckChoiseDlg.h"

// Lists one table's constraints from sys.all_constraints and starts the creation of a new one. The
// stored owner and table name fill both the list and the count statement, and
// MakeCatalogueChildren turns a listed row into a constraint node whose text comes from
// ConstraintLabel. New takes a separate path: a modal dialog gives the kind, the application
// services open the form for it, and the base's New runs whatever the dialog returned.
IMPLEMENT_DYNCREATE(ATreeOracleTableConstraintRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableConstraintRoot);

namespace
{
using Row = ATreeNodeRow;
// The list's columns (the sixth only orders the rows).
enum : size_t
{
    kName,
    kType,
    kStatus,
    kDeleteRule,
    kTable,
    // Stands at 5 although the statement selects six columns; a column added to the list must go
    // before this entry, and ORDER BY 6 must then follow the moved DECODE.
    kReadColumns,
};
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTableConstraintRoot",
    .nElementType = ATreeOracleTableConstraintRoot::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 681, .nIconId = 163, .nImage = 19, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT constraint_name, constraint_type, status, delete_rule, \t    table_name,        "
                             "DECODE(constraint_type, 'P', 1, 'U', 2, 'R', 3, 'C', 4, 9) FROM   sys.all_constraints "
                             "WHERE  owner      = '%s' AND    table_name = '%s' ORDER BY 6 ",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_constraints WHERE  owner      = '%s' AND    table_name = "
                              "'%s' ",
                  .fill = {0, 1}, .nColumns = kReadColumns},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 1285}}, .focus = {32843, 32910, 32909, 32846}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
// The forms of the kinds (CTarvikApp::OpenOracle...Template).
constexpr int kPrimaryKeyForm = 46;
constexpr int kUniqueKeyForm = 48;
constexpr int kForeignKeyForm = 49;
constexpr int kCheckForm = 50;
} // namespace

ATreeOracleTableConstraintRoot::ATreeOracleTableConstraintRoot(const CString* pSchema,
                                                               const CString* pTableName)
{
    InitializeNode(kRow, {pSchema, pTableName});
}

CString ATreeOracleTableConstraintRoot::ConstraintLabel(const CString& name, const CString& deleteRule)
{
    // The comparison is exact, so only the catalogue's upper-case text is left out: FK_A with "SET
    // NULL" becomes "FK_A - set null", with "NO ACTION" it stays "FK_A".
    if (deleteRule.IsEmpty() || deleteRule == "NO ACTION")
        return name;
    CString rule = deleteRule;
    rule.MakeLower();
    return name + " - " + rule;
}

void ATreeOracleTableConstraintRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                           std::vector<ATreeElement*>& children)
{
    (void)nRow;
    // Without a row no child is added and the vector stays as it was.
    if (pRow == nullptr)
        return;
    const std::vector<CString>& row = *pRow;
    const CString schema = GetSchema(), table = GetObjectName(), type = CatalogueValue(row, kType),
                  status = CatalogueValue(row, kStatus);
    auto* pConstraint = new ATreeOracleTableConstraint(&schema, &table, &type, &status);
    pConstraint->SetName(ConstraintLabel(CatalogueValue(row, kName), CatalogueValue(row, kDeleteRule)));
    pConstraint->SetConstraintTable(CatalogueValue(row, kTable));
    children.push_back(pConstraint);
}

void ATreeOracleTableConstraintRoot::OnNewObject()
{
    AOracleCheckChoiseDlg dialog(nullptr);
    if (dialog.DoModal() == IDOK)
    {
        if (ATarvikAppServices* pApp = TarvikApp())
        {
            // The folder and create mode are set before OpenForm, so that they are already in
            // place when the form opens.
            pApp->SetFormElement(this, FALSE);
            pApp->SetAlterMode(FALSE);
            // The check form is the fallback: it opens when none of the three boxes tested below
            // is checked.
            int nForm = kCheckForm;
            if (dialog.m_primaryKey.GetCheckState() == BST_CHECKED)
                nForm = kPrimaryKeyForm;
            else if (dialog.m_uniqueKey.GetCheckState() == BST_CHECKED)
                nForm = kUniqueKeyForm;
            else if (dialog.m_foreignKey.GetCheckState() == BST_CHECKED)
                nForm = kForeignKeyForm;
            pApp->OpenForm(nForm);
        }
    }
    // The base's New: create mode (the row names no form of its own).
    ATreeElement::OnNewObject();
}
