// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTablespace — its row of the node kit, its two folders and online and
// offline.
#include "AOracle/ATreeOracleTablespace.h"

#include "AOracle/ATreeOracleDataFilesRoot.h"
#include "AOracle/ATreeOracleServerFolders.h"
#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleTablespaceDDL.h"
#include "Kernel/AOracleConnection.h"

namespace
{
using Row = ATreeNodeRow;

// The status the folder read picks the image.
int StateImage(ATreeElement& node)
{
    return node.StoredValue(2) == "ONLINE" ? 64 : 104;
}

// The login may read what the tablespace's script reads.
BOOL CanReadTablespaces(ATreeElement& node)
{
    return AOracleUtil().CanReadDbaTablespaces(dynamic_cast<AOracleConnection*>(node.GetConnection()));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTablespace", .nElementType = 181, .nMultiSelectCommands = 1409,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 276, .nImage = 64, .pfnStateImage = StateImage,
    .nParameters = 3, .nRequiredParameters = 2, .bHasChildren = TRUE,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {8757}, {8758}, {32920},
                          {32843, 1231}, {32844, 1232}, {32845, 1233}},
                 .focus = {32920, 8757, 8758, 32843, 32844, 32845}, .pfnAccess = CanReadTablespaces,
                 .focusAccess = {32846}},
    .newObject = {.nFormTemplate = 43, .nNewViewSyntax = 2}, // OpenOracleTablespaceTemplate: AOracleTablespaceDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TABLESPACE ", .nDropMessage = 5186, .bNameOnly = TRUE,
               .pfnNewGenerator = Row::NewGenerator<AOracleTablespaceDDL>},
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOracleTablespace::ExpandDataFolders}};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleTablespace, kRow)

void ATreeOracleTablespace::ExpandDataFolders(ATreeElement& node)
{
    auto& tablespace = static_cast<ATreeOracleTablespace&>(node);
    const CString schema = tablespace.GetSchema(), name = tablespace.GetObjectName();
    tablespace.ExpandInto(
        [&](std::vector<ATreeElement*>& children)
        {
            children.push_back(new ATreeOracleTablespaceDependenciesRoot(&name));
            children.push_back(new ATreeOracleDataFilesRoot(&schema, &name));
        });
}

void ATreeOracleTablespace::OnEnableObject()
{
    SetOnlineReported("ALTER TABLESPACE %s ONLINE", TRUE);
}

void ATreeOracleTablespace::OnDisableObject()
{
    SetOnlineReported("ALTER TABLESPACE %s OFFLINE", FALSE);
}

void ATreeOracleTablespace::SetValidImage(BOOL bValid)
{
    ATreeOracleElement::SetValidImage(bValid);
    SetValidKnown(TRUE);
}
