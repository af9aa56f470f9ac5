// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleLibraryRoot — its row of the node kit (the block of the libraries
// folder) and its children's labels.
#include "AOracle/ATreeOracleLibraryRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleLibraryDDL.h"

// Describes the libraries folder to the node kit as one row of data and supplies the one step the
// row cannot express, the label of a child. For each listed library the row names TakeFileSpec,
// which hands both columns to LibraryLabel. Extract-all has its own statement, which selects names
// alone, so the two queries have to keep the same owner filter to cover the same libraries.
IMPLEMENT_DYNCREATE(ATreeOracleLibraryRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleLibraryRoot);

namespace
{
using Row = ATreeNodeRow;

// Columns: 0 library name, 1 file name.
void TakeFileSpec(ATreeElement& child, const std::vector<CString>& row)
{
    // Sets only the displayed text; the child's stored owner and library name come from
    // childParameters, so the file part of the label does not enter them.
    child.SetName(ATreeOracleLibraryRoot::LibraryLabel(ATreeOracleElement::CatalogueValue(row, 0),
                                                       ATreeOracleElement::CatalogueValue(row, 1)));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleLibraryRoot", .nElementType = 112, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 614, .nIconId = 168, .nImage = 25, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT library_name,        file_spec FROM   sys.all_libraries WHERE  owner = '%s' ORDER BY library_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_libraries WHERE  owner = '%s'", .fill = {0},
                  .nColumns = 2, .pszChildClass = "ATreeOracleLibrary", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = TakeFileSpec},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 611}}, .focus = {32843, 32910, 32909, 32846}},
    .newObject = {.nFormTemplate = 21}, // CTarvikApp::OpenOracleLibraryTemplate: AOracleLibraryDlg
    .extract = {.pszList = "SELECT library_name " "FROM   sys.all_libraries " "WHERE  owner = '%s' " "ORDER BY library_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleLibraryDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleLibraryRoot::ATreeOracleLibraryRoot(const CString* pSchema)
{
    // The schema lands in slot 0, which the row uses twice: as the '%s' of the statements and,
    // through Own(0), as each child's owner.
    InitializeNode(kRow, {pSchema});
}

CString ATreeOracleLibraryRoot::LibraryLabel(const CString& name, const CString& fileSpec)
{
    CString file = fileSpec;
    // Trimmed before the empty test, so a file name of blanks alone counts as none: "LIB1" with "
    // " gives "LIB1", with "/u/a.so " it gives "LIB1 : /u/a.so".
    file.TrimRight();
    return file.IsEmpty() ? name : name + " : " + file;
}
