// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticUser — its row of the node kit.
#include "AAnalytic/ATreeAnalyticUser.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AAnalyticAuthorizationDDL.h"

// Describes the node of one authorization as a single constant row, which the constructor hands to
// InitializeNode; the menu, the drop statement and the extract generator all come from that row.
// The class adds no behaviour of its own here, so a change to what the node offers is a change to
// kRow.
IMPLEMENT_DYNCREATE(ATreeAnalyticUser, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticUser);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticUser", .nElementType = 1012, .nMultiSelectCommands = 1024,
    .nObjectNameParameter = 0, .nIconId = 5371, .nImage = 236, .nParameters = 1, .nRequiredParameters = 1,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 813}, {32844, 816}, {32845, 817}},
                 .focus = {32846, 32843, 32844, 32845}},
    .newObject = {.nFormTemplate = 65},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP AUTHORIZATION ", .nDropMessage = 5224, .bNameOnly = TRUE,
               .pfnNewGenerator = Row::NewGenerator<AAnalyticAuthorizationDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

// The default argument lets the dynamic-creation macro construct the node without a name.
ATreeAnalyticUser::ATreeAnalyticUser(const CString* pUser) : ATreeAnalyticElement(Leaf::Placeholder)
{
    InitializeNode(kRow, {pUser});
}
