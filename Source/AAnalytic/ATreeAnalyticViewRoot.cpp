// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticViewRoot — its row of the node kit.
#include "AAnalytic/ATreeAnalyticViewRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AAnalyticViewDDL.h"

// Lists the views of one schema and extracts them, both from the same statement, kList, so the
// tree and the extract cover the same set. The count statement repeats its type and schema filters
// and has to change along with it, or the number would no longer fit the listing. For schema SALES
// a row V_ORDERS becomes a child with the parameters SALES and V_ORDERS.
IMPLEMENT_DYNCREATE(ATreeAnalyticViewRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticViewRoot);

namespace
{
using Row = ATreeNodeRow;
// The listing, which the extract reads as well.
constexpr const char* kList = "SELECT t.name FROM   public.tables t, \t    public.schemas s WHERE  "
                              "t.schemaid = s.schemaid AND    s.name = "
                              "'%s' AND    t.type IN ('R', 'U') ORDER BY t.name";

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticViewRoot", .nElementType = 1003, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 522, .nIconId = 5364, .nImage = 228,
    .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = kList,
                  .pszCount = "SELECT COUNT(1) FROM   public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schemaid AND    t.type "
                               "IN ('R', 'U') AND    s.name = '%s'",
                  .fill = {0}, .pszChildClass = "ATreeAnalyticView",
                  .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}}, .focus = {32846}},
    .extract = {.pszList = kList, .pfnNewGenerator = Row::NewGenerator<AAnalyticViewDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticViewRoot::ATreeAnalyticViewRoot()
{
    InitializeNode(kRow);
    // Needed only here, where no schema is known yet; the other constructor passes it at once.
    MarkReadFromProject();
}

ATreeAnalyticViewRoot::ATreeAnalyticViewRoot(const CString* pSchema)
{
    // The schema becomes parameter 0, which fills the %s of the statements.
    InitializeNode(kRow, {pSchema});
}
