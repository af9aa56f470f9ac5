// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleType — its row of the node kit (the facts of the object type node),
// its status, its source, its new unit and its image.
#include "AOracle/ATreeOracleType.h"

#include "Windows/AClassRegistrar.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AOracleTypeDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleType, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleType);

const char* const ATreeOracleType::kSourceQuery =
    "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
    "plsqltext "
    "FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'TYPE' ORDER BY line";
const char* const ATreeOracleType::kCountQuery =
    "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'TYPE'";
const char* const ATreeOracleType::kStatusQuery =
    "SELECT status FROM   sys.all_objects WHERE  owner      = '%s' AND    object_name = '%s' AND    "
    "object_type = 'TYPE'";

namespace
{
using Row = ATreeNodeRow;
constexpr int kValidImage = 34;
constexpr int kInvalidImage = 58;
constexpr int kEditorTemplate = 6; // CTarvikApp::OpenTypeTemplate: the stored-unit editor

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleType", .nElementType = ATreeOracleType::kElementType,
    .nMultiSelectCommands = 1033, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 188,
    .nImage = kValidImage, .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeOracleTypeAttributeRoot", "ATreeOracleTypeMethodRoot", "ATreeOracleTypeTypeBodyRoot",
                                "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot", "ATreeOracleDependentObjectsRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 691}, {1182, 1451}, {32843, 692}, {32844, 693}, {32845, 694}},
                 .focus = {32843, 32844, 32845, 32846, 32856}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TYPE ", .nDropMessage = 5064,
               .pfnNewGenerator = Row::NewGenerator<AOracleTypeDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleType::ATreeOracleType(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

void ATreeOracleType::OnDblclk()
{
    if (DoubleClickExpands())
    {
        OnExpanding();
        return;
    }
    MarkDoubleClicked();
    OnAlterObject();
}

void ATreeOracleType::OnAlterObject()
{
    LoadStoredUnit(kSourceQuery, kCountQuery, kEditorTemplate);
}

void ATreeOracleType::OnNewObject()
{
    NewStoredUnit(kElementType, kEditorTemplate);
}

BOOL ATreeOracleType::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    m_bStatusRead = FALSE;
    if (!ATreeOracleElement::InsertIntoTree(pTree, pParent))
        return FALSE;
    // Create has given the node its parent's connection, or it keeps its own (a clone's).
    if (GetConnection() == nullptr)
        return TRUE;
    const BOOL bValid = ReadValidStatus();
    m_bStatusRead = TRUE;
    SetValidImage(bValid);
    return !WithdrawIfFilteredByState();
}

void ATreeOracleType::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kValidImage : kInvalidImage, bValid);
    SetValidKnown(m_bStatusRead);
}

BOOL ATreeOracleType::ReadValidStatus()
{
    CString status, error;
    const int nRead = ReadCatalogue(
        ATreeRead::Lookup, AOracleUtil::FormatLiterals(kStatusQuery, {GetSchema(), GetObjectName()}), 1,
        AStatementRunner::TakeEscapeKey,
        [&status](const CatalogueRow& row)
        {
            status = CatalogueValue(row, 0);
            status.TrimRight();
            return false;
        },
        error);
    return nRead == kReadDone && status == "VALID";
}
