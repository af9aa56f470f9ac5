// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProfile — its row of the node kit: the facts of the profile node and
// its one folder.
#include "AOracle/ATreeOracleProfile.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleProfileDDL.h"
#include "Kernel/AOracleConnection.h"

IMPLEMENT_DYNCREATE(ATreeOracleProfile, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleProfile);

namespace
{
using Row = ATreeNodeRow;

// The login may read what the profile's script reads.
BOOL CanReadProfiles(ATreeElement& node)
{
    return AOracleUtil().CanReadProfiles(dynamic_cast<AOracleConnection*>(node.GetConnection()));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleProfile", .nElementType = 194, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 288, .nImage = 71, .nParameters = 2,
    .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeOracleProfileUserRoot"}, .parameters = {Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 656}, {32844, 657}, {32845, 658}},
                 .focus = {32843, 32844, 32845}, .pfnAccess = CanReadProfiles, .focusAccess = {32846}},
    .newObject = {.nFormTemplate = 28}, // CTarvikApp::OpenOracleProfileTemplate: AOracleProfileDlg
    // "DROP PROFILE " and a blank before the name
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP PROFILE  ", .nDropMessage = 5086, .bNameOnly = TRUE,
               .pfnNewGenerator = Row::NewGenerator<AOracleProfileDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleProfile::ATreeOracleProfile(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
