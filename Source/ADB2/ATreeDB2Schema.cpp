// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Schema — its row of the node kit and its drop.
#include "ADB2/ATreeDB2Schema.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Schema, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Schema);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Schema", .nElementType = 802, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nIconId = 5255, .nImage = 185, .nParameters = 1, .nRequiredParameters = 1,
    .folders = {.apszClasses = {"ATreeDB2TableRoot", "ATreeDB2TriggerRoot", "ATreeDB2IndexRoot", "ATreeDB2ViewRoot",
                                "ATreeDB2SequenceRoot", "ATreeDB2ProcedureRoot", "ATreeDB2FunctionRoot",
                                "ATreeDB2PackageRoot"},
                .parameters = {Row::Own(0)}},
    .commands = {.focus = {32843, 32844, 32845, 32846}}, .object = {.bObject = TRUE},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Schema::ATreeDB2Schema(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}

CString ATreeDB2Schema::DropStatement()
{
    return "DROP SCHEMA " + Delimited(GetSchema()) + " RESTRICT";
}
