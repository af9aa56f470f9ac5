// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraint — its rows of the node kit, one per constraint type
// (the icon pair, whether the node has children, its form), its images, its expansion into
// columns and references, and its ALTER TABLE statements.
#include "AOracle/ATreeOracleTableConstraint.h"

#include "Windows/AClassRegistrar.h"
#include "AOracle/ATreeOracleTableFolders.h"
#include "Connection/AConnectionServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"
#include "DBUtilities/AStatementRunner.h"

IMPLEMENT_DYNCREATE(ATreeOracleTableConstraint, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableConstraint);

namespace
{
using Row = ATreeNodeRow;
// The constraint's columns by position (its schema and name); the list of the kit's expansion.
constexpr const char* kColumns =
    "SELECT column_name FROM   sys.all_cons_columns WHERE  owner           = '%s' AND "
    "   constraint_name = '%s' ORDER BY position";
// A constraint's own row (owner and name): owner, table, name, and the key a foreign key references.
constexpr const char* kConstraintRow =
    "SELECT owner,        table_name,        constraint_name,        r_owner,        r_constraint_name FROM  "
    " "
    "sys.all_constraints WHERE  owner           = '%s' AND    constraint_name = '%s' ";
// The constraints that reference a key (its owner and name): owner, table, name.
constexpr const char* kReferencing =
    "SELECT owner,        table_name,        constraint_name FROM   all_constraints "
    "WHERE  r_owner = '%s' AND    r_constraint_name = '%s'";
// clang-format off
#define CONSTRAINT_ROW(ICON, IMAGE, CHILDREN, FORM)                                                             \
    {.pszClassName = "ATreeOracleTableConstraint", .nElementType = ATreeOracleTableConstraint::kElementType,    \
     .nMultiSelectCommands = 1073, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = ICON,           \
     .nImage = IMAGE, .nParameters = 5, .nRequiredParameters = 4,                                               \
     .expansion = {.pszList = kColumns, .nColumns = 1}, .bHasChildren = CHILDREN,                               \
     .children = {(CHILDREN) ? 1 : 0, -1}, /* a check constraint announces none once counted */               \
     .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32938, 1289}, {32939, 1288}, {32843, 1285},      \
                           {32844, 1287}, {32845, 1286}},                                                       \
                  .focus = {32939, 32938, 32843, 32844, 32845, 32846}},                                         \
     .newObject = {.nFormTemplate = FORM}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE,             \
     .hooks = {.pfnExpand = ATreeOracleTableConstraint::ExpandColumnsAndReferences}}
// The forms: CTarvikApp::OpenOraclePrimaryKeyTemplate (46), ...UniqueKey... (48), ...ForeignKey...
// (49), ...CheckKey... (50); a constraint of another kind has none.
const ATreeNodeRow kPrimaryRow = CONSTRAINT_ROW(179, 27, TRUE, 46);
const ATreeNodeRow kUniqueRow = CONSTRAINT_ROW(181, 29, TRUE, 48);
const ATreeNodeRow kForeignRow = CONSTRAINT_ROW(182, 28, TRUE, 49);
const ATreeNodeRow kCheckRow = CONSTRAINT_ROW(178, 26, FALSE, 50);
const ATreeNodeRow kOtherRow = CONSTRAINT_ROW(178, 26, TRUE, 0);
#undef CONSTRAINT_ROW
// clang-format on
constexpr int kDisabledOffset = 4;
constexpr int kStatusParameter = 3;
constexpr int kTableParameter = 4;
constexpr UINT kReferenceByLabel = 679; // "Ref by: %s.%s (%s)"
constexpr UINT kReferenceLabel = 680;   // "Ref: %s.%s (%s)"
// The rows ReadListing hands over, told apart by their size.
constexpr size_t kColumnRow = 1;      // column
constexpr size_t kReferenceByRow = 3; // owner, table, name
constexpr size_t kReferenceRow = 4;   // last column, owner, table, name

const ATreeNodeRow& RowOfType(const CString& type)
{
    if (type == "P")
        return kPrimaryRow;
    if (type == "U")
        return kUniqueRow;
    if (type == "R")
        return kForeignRow;
    if (type == "C")
        return kCheckRow;
    return kOtherRow;
}

// The first of the kind's three messages (drop, enable, disable); another kind takes the check
// constraint's, as it takes its statements.
UINT FirstMessageOfType(const CString& type)
{
    if (type == "P")
        return 5192; // "Primarykey %s.%s has been dropped"
    if (type == "U")
        return 5195; // "Uniquekey ..."
    if (type == "R")
        return 5198; // "Foreignkey ..."
    return 5201;     // "Checkconstraint ..."
}
} // namespace

ATreeOracleTableConstraint::ATreeOracleTableConstraint(const CString* pOwner, const CString* pTableName,
                                                       const CString* pType, const CString* pStatus)
{
    InitializeNode(kCheckRow, {pOwner, pTableName, pType, pStatus, pTableName});
    // The row changes, the stored parameters stay.
    InitializeNode(RowOfType(GetConstraintType()));
}

void ATreeOracleTableConstraint::SetConstraintTable(const CString& table)
{
    SetStoredStringParameter(table, kTableParameter);
    SetTableName(&table);
}

void ATreeOracleTableConstraint::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    const CString table = StoredValue(kTableParameter);
    SetTableName(&table);
    CString status = GetStatus();
    SetValidFlag(status.Trim() == "ENABLED");
}

BOOL ATreeOracleTableConstraint::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // The row changes (its set-up reads the stored names again), the stored parameters stay.
    InitializeNode(RowOfType(GetConstraintType()));
    const CString label = GetName();
    const int nBlank = label.Find(' ');
    SetObjectName(nBlank >= 0 ? label.Left(nBlank) : label);
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}

void ATreeOracleTableConstraint::SetValidImage(BOOL bValid)
{
    const int nImage = RowOfType(GetConstraintType()).nImage;
    ShowValidImage(bValid ? nImage : nImage + kDisabledOffset, bValid);
}

// ---- Expansion ----

CString ATreeOracleTableConstraint::GetColumnList()
{
    AConnection* pConnection = GetConnection();
    CString list = "(", error;
    BOOL bFirst = TRUE;
    const int nRead = ReadCatalogue(
        ATreeRead::Lookup, AOracleUtil::FormatLiterals(kColumns, {GetSchema(), GetObjectName()}), 1,
        AStatementRunner::TakeEscapeKey,
        [&](const CatalogueRow& row)
        {
            if (!bFirst)
                list += ",";
            bFirst = FALSE;
            list += QuoteIdentifier(pConnection, CatalogueValue(row, 0));
            return true;
        },
        error);
    return nRead == kReadDone ? list + ")" : CString();
}

void ATreeOracleTableConstraint::ExpandColumnsAndReferences(ATreeElement& node)
{
    auto& constraint = static_cast<ATreeOracleTableConstraint&>(node);
    constraint.ExpandFromCatalogue(
        [&constraint](AConnection*, const CString&, int, const CatalogueCancelCheck& cancelRequested,
                      const CatalogueRowSink& sink, CString& error)
        { return constraint.ReadKeyRows(cancelRequested, sink, error); });
}

int ATreeOracleTableConstraint::ReadKeyRows(const CatalogueCancelCheck& cancelRequested,
                                            const CatalogueRowSink& sink, CString& error)
{
    const CString schema = GetSchema(), name = GetObjectName(), type = GetConstraintType();
    CString lastColumn;
    int nColumnRows = 0;
    int nRead = ReadCatalogue(
        ATreeRead::List, AOracleUtil::FormatLiterals(kColumns, {schema, name}), 1, cancelRequested,
        [&](const CatalogueRow& row)
        {
            lastColumn = CatalogueValue(row, 0);
            ++nColumnRows;
            return sink({lastColumn});
        },
        error);
    // Only a key with columns looks for its references.
    if (nRead != kReadDone || nColumnRows == 0)
        return nRead;
    if (type == "P")
        return ReadCatalogue(
            ATreeRead::List, AOracleUtil::FormatLiterals(kReferencing, {schema, name}), 3, cancelRequested,
            [&](const CatalogueRow& row) {
                return sink({CatalogueValue(row, 0), CatalogueValue(row, 1), CatalogueValue(row, 2)});
            },
            error);
    if (type != "R")
        return kReadDone;
    // The foreign key's own row names the key it references; that key's row names its table.
    auto readFirstRow = [&](const CString& owner, const CString& constraint, CatalogueRow& first)
    {
        return ReadCatalogue(
            ATreeRead::Lookup, AOracleUtil::FormatLiterals(kConstraintRow, {owner, constraint}), 5,
            cancelRequested,
            [&first](const CatalogueRow& row)
            {
                first = row;
                return false;
            },
            error);
    };
    CatalogueRow own, referenced;
    nRead = readFirstRow(schema, name, own);
    if (nRead != kReadDone || own.empty())
        return nRead;
    nRead = readFirstRow(CatalogueValue(own, 3), CatalogueValue(own, 4), referenced);
    if (nRead == kReadFailed)
        AConnectionServices::ShowError(error);
    // A referenced key that cannot be read gets no node.
    if (nRead != kReadDone || referenced.empty())
        return nRead;
    sink({lastColumn, CatalogueValue(referenced, 0), CatalogueValue(referenced, 1),
          CatalogueValue(referenced, 2)});
    return kReadDone;
}

void ATreeOracleTableConstraint::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                       std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow == nullptr)
        return;
    const std::vector<CString>& row = *pRow;
    const CString schema = GetSchema();
    ATreeElement* pChild = nullptr;
    CString label;
    switch (row.size())
    {
    case kColumnRow:
        pChild = new ATreeOracleTableConstraintColumn(&schema);
        label = row[0];
        break;
    case kReferenceByRow:
        pChild = new ATreeOracleTableConstraintReferenceBy(&schema, &row[0], &row[2]);
        label.Format(kReferenceByLabel, row[0].GetString(), row[1].GetString(), row[2].GetString());
        break;
    case kReferenceRow:
        pChild = new ATreeOracleTableConstraintReference(&schema, &row[0], &row[1], &row[3]);
        label.Format(kReferenceLabel, row[1].GetString(), row[2].GetString(), row[3].GetString());
        break;
    default:
        return;
    }
    pChild->SetName(label);
    children.push_back(pChild);
}

// ---- Drop, enable, disable ----

CString ATreeOracleTableConstraint::ActionStatement(const char* pszAction)
{
    AConnection* pConnection = GetConnection();
    const CString type = GetConstraintType(), action = pszAction;
    CString statement = "ALTER TABLE  " + QuoteIdentifier(pConnection, GetSchema()) + "." +
                        QuoteIdentifier(pConnection, GetTableName()) + " " + action;
    if (type == "P")
        return statement + " PRIMARY KEY";
    if (type == "U")
        return statement + " UNIQUE " + GetColumnList();
    statement += " CONSTRAINT " + QuoteIdentifier(pConnection, GetObjectName());
    // A foreign key's drop ends with a blank.
    return type == "R" && action == "DROP" ? statement + " " : statement;
}

CString ATreeOracleTableConstraint::ActionMessage(int nAction)
{
    CString message;
    message.Format(FirstMessageOfType(GetConstraintType()) + static_cast<UINT>(nAction),
                   GetSchema().GetString(), GetObjectName().GetString());
    return message;
}

CString ATreeOracleTableConstraint::DropStatement()
{
    return ActionStatement("DROP");
}

CString ATreeOracleTableConstraint::DropMessage()
{
    return ActionMessage(0);
}

void ATreeOracleTableConstraint::RunEnable(BOOL bEnable)
{
    if (!RunReported(ActionStatement(bEnable ? "ENABLE" : "DISABLE"), ActionMessage(bEnable ? 1 : 2)))
        return;
    SetStoredStringParameter(CString(bEnable ? "ENABLED" : "DISABLED"), kStatusParameter);
    SetValidImage(bEnable);
}

void ATreeOracleTableConstraint::OnEnableObject()
{
    ATreeOracleElement::OnEnableObject();
    RunEnable(TRUE);
}

void ATreeOracleTableConstraint::OnDisableObject()
{
    ATreeOracleElement::OnDisableObject();
    RunEnable(FALSE);
}
