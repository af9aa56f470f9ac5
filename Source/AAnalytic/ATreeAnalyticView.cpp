// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticView — its row of the node kit.
#include "AAnalytic/ATreeAnalyticView.h"

#include "AAnalytic/ATreeAnalyticDependentObjRoot.h"
#include "AAnalytic/ATreeAnalyticDependentOnRoot.h"
#include "AAnalytic/ATreeAnalyticViewColumnRoot.h"
#include "AClassRegistrar.h"
#include "DDLGenerator/AAnalyticViewDDL.h"

// Describes the node of one view through a constant row and supplies the three folders below it.
// The constructor passes the schema and the view name in the positions the row names, 0 and 1, and
// MakeFolders later reads both back to build the children. No SQL is needed for that step.
IMPLEMENT_DYNCREATE(ATreeAnalyticView, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticView);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticView", .nElementType = 1004, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5364, .nImage = 228, .nParameters = 2,
    .nRequiredParameters = 2,
    .commands = {.menu = {{32837}, {32846, 0, Row::kNeedsConnection}, {32845, 707}},
                 .focus = {32837, 32846, 32845}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP VIEW ", .nDropMessage = 5083,
               .pfnNewGenerator = Row::NewGenerator<AAnalyticViewDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticView::ATreeAnalyticView(const CString* pSchema, const CString* pView)
    : ATreeAnalyticElement(Leaf::Folders)
{
    InitializeNode(kRow, {pSchema, pView});
}

void ATreeAnalyticView::MakeFolders(std::vector<ATreeElement*>& folders)
{
    // Local copies are needed because the folder constructors take pointers to strings.
    const CString schema = GetSchema(), view = GetObjectName(), kind("VIEW");
    folders.push_back(new ATreeAnalyticViewColumnRoot(&schema, &view));
    folders.push_back(new ATreeAnalyticDependentOnRoot(&schema, &view));
    // Only this folder also gets the object kind, as a third value; the other two need just schema
    // and view. The nodes are created with new and left to the caller through the vector.
    folders.push_back(new ATreeAnalyticDependentObjRoot(&schema, &view, &kind));
}
