// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeTable — its row of the node kit (its facts), its
// element type and its quiet drop.
#include "AOracle/ATreeOracleCollectionTypeTable.h"

#include "Windows/AClassRegistrar.h"
#include "DDLGenerator/AOracleCollectionTypeDDL.h"

// Describes a nested-table type in the tree and opens its element type below it. The constructor
// stores the type's owner and name and then the element type's owner and name; ExpandElementType,
// set as the row's expand hook, later reads the last two back and passes them to ExpandIntoType.
// Nothing is fetched here to find the element type, so a node built without it has only empty
// texts to expand with.
IMPLEMENT_DYNCREATE(ATreeOracleCollectionTypeTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleCollectionTypeTable);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleCollectionTypeTable", .nElementType = 169,
    .nMultiSelectCommands = 1025, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 255, .nImage = 60,
    .nParameters = 4, .nRequiredParameters = 2, .bHasChildren = TRUE,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 577}, {32844, 578}, {32845, 579}},
                 .focus = {32843, 32844, 32845, 32846}},
    .newObject = {.nFormTemplate = 29}, // CTarvikApp::OpenOracleCollectionTemplate: AOracleCollectionDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TYPE ", .nDropMessage = 5064,
               .pfnNewGenerator = Row::NewGenerator<AOracleCollectionTypeDDL>},
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOracleCollectionTypeTable::ExpandElementType}};
// clang-format on
} // namespace

ATreeOracleCollectionTypeTable::ATreeOracleCollectionTypeTable(const CString* pOwner, const CString* pName,
                                                               const CString* pElementOwner,
                                                               const CString* pElementName)
{
    // Stands in for an element owner or name that was not given, so that parameters 2 and 3 are
    // passed as empty texts and not as null pointers. Owner and type name are passed on as they
    // come, null included.
    const CString none;
    InitializeNode(
        kRow, {pOwner, pName, pElementOwner ? pElementOwner : &none, pElementName ? pElementName : &none});
}

void ATreeOracleCollectionTypeTable::ExpandElementType(ATreeElement& node)
{
    // The cast is unchecked; it holds because this hook is set in the row of this class.
    auto& table = static_cast<ATreeOracleCollectionTypeTable&>(node);
    const CString name = table.GetElementName();
    table.ExpandIntoType(table.GetElementOwner(), name, name);
}

BOOL ATreeOracleCollectionTypeTable::OnDropObject()
{
    return DropReported(FALSE);
}
