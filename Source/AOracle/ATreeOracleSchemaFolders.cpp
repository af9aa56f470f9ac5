// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the rows of a schema's folders and of the nodes each lists (see
// ATreeOracleSchemaFolders.h), the labels they make of their catalogue rows and New of the folders
// of stored code.
#include "AOracle/ATreeOracleSchemaFolders.h"

#include "AOracle/ATreeOracleCollectionTypeTable.h"
#include "AOracle/ATreeOracleJob.h"
#include "AOracle/ATreeOracleJobRoot.h"
#include "AOracle/ATreeOracleTypeBody.h"
#include "Services/ATarvikAppServices.h"
#include "DDLGenerator/AOracleClusterDDL.h"
#include "DDLGenerator/AOracleCollectionTypeDDL.h"
#include "DDLGenerator/AOracleDatabaseLinkDDL.h"
#include "DDLGenerator/AOracleFunctionDDL.h"
#include "DDLGenerator/AOracleLibraryDDL.h"
#include "DDLGenerator/AOracleObjectTableDDL.h"
#include "DDLGenerator/AOraclePackageBodyDDL.h"
#include "DDLGenerator/AOraclePackageDDL.h"
#include "DDLGenerator/AOracleSequenceDDL.h"
#include "DDLGenerator/AOracleSynonymDDL.h"
#include "DDLGenerator/AOracleTableDDL.h"
#include "DDLGenerator/AOracleTypeBodyDDL.h"
#include "DDLGenerator/AOracleTypeDDL.h"
#include "DDLGenerator/AOracleViewDDL.h"

namespace
{
using Row = ATreeNodeRow;

// Collection types have a folder of their own; extract-all reads the same list.
#define TYPE_LIST                                                                                            \
    "SELECT object_name FROM   sys.all_objects o WHERE  owner = '%s' AND    object_type = 'TYPE' AND    "    \
    "NOT "                                                                                                   \
    "EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_name ) "      \
    "ORDER BY "                                                                                              \
    "object_name"

// Extract-all reads the same list (its first column).
#define TYPE_BODY_LIST                                                                                       \
    "SELECT object_name,        status FROM   sys.all_objects o WHERE  owner = '%s' AND    object_type = "   \
    "'TYPE BODY' AND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name " \
    "= "                                                                                                     \
    "o.object_name ) ORDER BY object_name"

// Positions in the collection type folder's list query, in the order of its SELECT: type_name is
// 0, upper_bound is 7. Value() indexes the fetched row with them, so a column moved in the query
// must move here too, or labels and child nodes take the wrong text.
enum Column
{
    kTypeName,
    // Holds "TABLE" or "VARYING ARRAY" for the rows that become nodes. This text alone decides the
    // node class and the form of the label.
    kCollType,
    // Used only for nested tables: it goes to the table node together with the element type's name
    // and never shows in the label.
    kElemTypeOwner,
    kElemTypeName,
    // When it is filled it settles the size in a nested table's label, and precision and scale are
    // not looked at.
    kLength,
    kPrecision,
    kScale,
    // The limit of a varray, shown in its label only; a nested table's row does not use it.
    kUpperBound,
    // Not a column but their number, 8. The folder's row passes it as nColumns, so a column added
    // above it is counted without a further change.
    kColumns
};

// The column as fetched, without the blanks after it (a NULL arrives empty).
CString Value(const std::vector<CString>& row, int nColumn)
{
    // A row shorter than expected gives an empty text instead of a read past its end. A negative
    // position is caught by the same test, since the cast turns it into a very large number.
    CString value = static_cast<size_t>(nColumn) < row.size() ? row[static_cast<size_t>(nColumn)] : CString();
    // The callers compare with exact texts such as "TABLE", "VARYING ARRAY" and "0". With a blank
    // left at the end none of them would match, and the collection type would get no node.
    value.TrimRight();
    return value;
}

// Columns: 0 library name, 1 file name.
void TakeFileSpec(ATreeElement& child, const std::vector<CString>& row)
{
    // Changes only the label. The library's own name reaches the child as its parameter 1 from
    // column 0, so drop and extract work with the bare name while the tree shows, for example,
    // "MYLIB : /opt/lib/my.so".
    child.SetName(ATreeOracleLibraryRoot::LibraryLabel(ATreeOracleElement::CatalogueValue(row, 0),
                                                       ATreeOracleElement::CatalogueValue(row, 1)));
}

// Columns: 0 directory name, 1 path; the texts as they stand.
void TakePath(ATreeElement& child, const std::vector<CString>& row)
{
    // The separator is added even when the path is empty, unlike in LibraryLabel. As with the
    // libraries, this is the label only; the directory's name is kept in parameter 1.
    child.SetName(ATreeOracleElement::CatalogueValue(row, 0) + " : " +
                  ATreeOracleElement::CatalogueValue(row, 1));
}

// clang-format off
// The extract-all query is built from its pieces, so it has one blank after table_name.
constexpr ATreeNodeRow kTableRoot = {.pszClassName = "ATreeOracleTableRoot", .nElementType = 129, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 520, .nIconId = 153, .nImage = 9, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT table_name  FROM   sys.all_tables WHERE  owner = '%s' ORDER BY table_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_tables WHERE  owner = '%s'", .fill = {0}, .pszChildClass = "ATreeOracleTable", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 676}}, .focus = {32843, 32910, 32909, 32846}}, .newObject = {.nFormTemplate = 24}, /* CTarvikApp::OpenOracleTableTemplate: AOracleTableDlg */ .extract = {.pszList = "SELECT table_name " "FROM   sys.all_tables " "WHERE  owner = '%s' " "ORDER BY table_name", .pfnNewGenerator = Row::NewGenerator<AOracleTableDDL>}, .bExpandOnDoubleClick = TRUE};
// Each query has one %s and .fill has one entry, parameter 0, the schema. A second placeholder
// would need a second entry. The child gets the folder's schema and column 0 of its row, in the
// order the cluster node stores them.
constexpr ATreeNodeRow kClusterRoot = {.pszClassName = "ATreeOracleClusterRoot", .nElementType = 101, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 575, .nIconId = 156, .nImage = 12, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT cluster_name  FROM   sys.all_clusters WHERE  owner = '%s' ORDER BY cluster_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_clusters WHERE  owner = '%s'", .fill = {0}, .pszChildClass = "ATreeOracleCluster", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 572}}, .focus = {32843, 32848, 32910, 32909, 32846}}, .newObject = {.nFormTemplate = 14}, /* CTarvikApp::OpenOracleClusterTemplate: AOracleClusterDlg */ .extract = {.pszList = "SELECT cluster_name " "FROM   sys.all_clusters " "WHERE  owner = '%s' " "ORDER BY cluster_name", .pfnNewGenerator = Row::NewGenerator<AOracleClusterDDL>}, .bExpandOnDoubleClick = TRUE};
// The join with all_objects is there for the status, which sys.all_views does not have. The
// object_type test belongs to it: an index or a trigger may bear the same name as a view, and
// without the test such a view would be listed twice. The status is the second column, hence
// nColumns 2, and TakeValidStatus receives it with the row.
constexpr ATreeNodeRow kViewRoot = {.pszClassName = "ATreeOracleViewRoot", .nElementType = 136, .nMultiSelectCommands = 1032, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 522, .nIconId = 157, .nImage = 13, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT v.view_name,        a.status FROM   sys.all_views v, all_objects a WHERE  " "v.owner = a.owner AND    v.view_name = a.object_name AND    v.owner = '%s' AND    " "a.object_type = 'VIEW' ORDER BY v.view_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_views WHERE  owner = '%s' ", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleView", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 704}, {1182, 1504}, {32843, 705}}, .focus = {32843, 32848, 32910, 32909, 32846, 32856}}, .newObject = {.nFormTemplate = 25}, /* CTarvikApp::OpenOracleViewTemplate: AOracleViewDlg */ .extract = {.pszList = "SELECT view_name " "FROM   sys.all_views " "WHERE  owner = '%s' " "ORDER BY view_name", .pfnNewGenerator = Row::NewGenerator<AOracleViewDDL>}, .bExpandOnDoubleClick = TRUE};
// The sequences' catalogue view calls its owner column sequence_owner, not owner, so the WHERE
// clause differs from the neighbouring folders in the list, the count and the extract query alike.
constexpr ATreeNodeRow kSequenceRoot = {.pszClassName = "ATreeOracleSequenceRoot", .nElementType = 124, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 669, .nIconId = 158, .nImage = 14, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT sequence_name  FROM   sys.all_sequences WHERE  sequence_owner = '%s' ORDER BY sequence_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_sequences WHERE  sequence_owner = '%s'", .fill = {0}, .pszChildClass = "ATreeOracleSequence", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 666}}, .focus = {32843, 32910, 32909, 32846}}, .newObject = {.nFormTemplate = 11}, /* CTarvikApp::OpenOracleSequenceTemplate: AOracleSequenceDlg */ .extract = {.pszList = "SELECT sequence_name " "FROM   sys.all_sequences " "WHERE  sequence_owner = '%s' " "ORDER BY sequence_name", .pfnNewGenerator = Row::NewGenerator<AOracleSequenceDDL>}, .bExpandOnDoubleClick = TRUE};
// Both folders below a sequence receive its schema and its name as their parameters 0 and 1, the
// same order in which this node keeps them. The drop prefix ends in a blank because the name
// follows it directly. The generator is the one the folder's extract uses, so a single sequence
// and a whole folder come out alike.
constexpr ATreeNodeRow kSequence = {.pszClassName = "ATreeOracleSequence", .nElementType = 123, .nMultiSelectCommands = 1025, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 158, .nImage = 14, .nParameters = 2, .nRequiredParameters = 2, .folders = {.apszClasses = {"ATreeOracleGrantMadeRoot", "ATreeOracleDependentObjectsRoot"}, .parameters = {Row::Own(0), Row::Own(1)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 666}, {32844, 667}, {32845, 668}}, .focus = {32843, 32844, 32845, 32846}}, .newObject = {.nFormTemplate = 11}, /* CTarvikApp::OpenOracleSequenceTemplate: AOracleSequenceDlg */ .object = {.bObject = TRUE, .pszDropPrefix = "DROP SEQUENCE ", .nDropMessage = 5023, .pfnNewGenerator = Row::NewGenerator<AOracleSequenceDDL>}, .bExpandOnDoubleClick = TRUE};
// Only synonyms the schema itself owns appear. Public synonyms belong to the owner PUBLIC in this
// view, so the filter leaves them out of every other schema's folder.
constexpr ATreeNodeRow kSynonymRoot = {.pszClassName = "ATreeOracleSynonymRoot", .nElementType = 127, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 675, .nIconId = 159, .nImage = 15, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT synonym_name FROM   sys.all_synonyms WHERE  owner = '%s' ORDER BY synonym_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_synonyms WHERE  owner = '%s'", .fill = {0}, .pszChildClass = "ATreeOracleSynonym", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 672}}, .focus = {32843, 32910, 32909, 32846}}, .newObject = {.nFormTemplate = 12}, /* CTarvikApp::OpenOracleSynonymTemplate: AOracleSynonymDlg */ .extract = {.pszList = "SELECT synonym_name " "FROM   sys.all_synonyms " "WHERE  owner = '%s' " "ORDER BY synonym_name", .pfnNewGenerator = Row::NewGenerator<AOracleSynonymDDL>}, .bExpandOnDoubleClick = TRUE};
// There is no .newObject here, because a function has no form of its own: New is answered by
// OnNewObject further down through NewStoredUnit. The status in the second column goes to the
// child for its valid state; the extract query needs the name alone and selects nothing else.
constexpr ATreeNodeRow kFunctionRoot = {.pszClassName = "ATreeOracleFunctionRoot", .nElementType = 106, .nMultiSelectCommands = 1032, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 602, .nIconId = 141, .nImage = 2, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'FUNCTION' ORDER BY object_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'FUNCTION'", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleFunction", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 596}, {1182, 1499}, {32843, 599}}, .focus = {32773, 32910, 32909, 32843, 32846, 32856}}, .extract = {.pszList = "SELECT object_name " "FROM   sys.all_objects " "WHERE  owner = '%s' " "AND    object_type = 'FUNCTION' " "ORDER BY object_name", .pfnNewGenerator = Row::NewGenerator<AOracleFunctionDDL>}, .bExpandOnDoubleClick = TRUE};
// The test on object_type is an equality, so 'PACKAGE' does not bring in the rows of type 'PACKAGE
// BODY'. These are separate rows with the same object_name and have the folder below. Written as a
// LIKE pattern the condition would list a package with a body twice.
constexpr ATreeNodeRow kPackageRoot = {.pszClassName = "ATreeOraclePackageRoot", .nElementType = 117, .nMultiSelectCommands = 1032, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 645, .nIconId = 143, .nImage = 3, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'PACKAGE' ORDER BY object_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'PACKAGE'", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOraclePackage", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 618}, {1182, 1449}, {32843, 620}}, .focus = {32773, 32910, 32909, 32843, 32846, 32856}}, .extract = {.pszList = "SELECT object_name " "FROM   sys.all_objects " "WHERE  owner = '%s' " "AND    object_type = 'PACKAGE' " "ORDER BY object_name", .pfnNewGenerator = Row::NewGenerator<AOraclePackageDDL>}, .bExpandOnDoubleClick = TRUE};
// A body has a row of its own in all_objects with its own status, so it can be shown invalid while
// its specification is valid. List, count and extract all have to name 'PACKAGE BODY', or the
// folder would mix the two kinds.
constexpr ATreeNodeRow kPackageBodyRoot = {.pszClassName = "ATreeOraclePackageBodyRoot", .nElementType = 116, .nMultiSelectCommands = 1032, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 643, .nIconId = 144, .nImage = 4, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'PACKAGE BODY' ORDER BY object_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type ='PACKAGE BODY'", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOraclePackageBody", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 630}, {1182, 1450}, {32843, 632}}, .focus = {32773, 32910, 32909, 32843, 32846, 32856}}, .extract = {.pszList = "SELECT object_name " "FROM   sys.all_objects " "WHERE  owner = '%s' " "AND    object_type = 'PACKAGE BODY' " "ORDER BY object_name", .pfnNewGenerator = Row::NewGenerator<AOraclePackageBodyDDL>}, .bExpandOnDoubleClick = TRUE};
// List and extract share TYPE_LIST, but the count is written out and repeats the NOT EXISTS
// condition. A change to one must be made in the other, or the number shown and the nodes listed
// part ways. The list has one column and no pfnChildTakesRow, so a type node learns nothing of its
// validity from this row.
constexpr ATreeNodeRow kTypeRoot = {.pszClassName = "ATreeOracleTypeRoot", .nElementType = 134, .nMultiSelectCommands = 1032, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 702, .nIconId = 188, .nImage = 34, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = TYPE_LIST, .pszCount = "SELECT COUNT(1) FROM   sys.all_objects o WHERE  owner = '%s' AND    object_type = 'TYPE' AND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_name )", .fill = {0}, .pszChildClass = "ATreeOracleType", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 691}, {1182, 1451}, {32843, 703}}, .focus = {32910, 32909, 32843, 32846, 32856}}, .extract = {.pszList = TYPE_LIST, .pfnNewGenerator = Row::NewGenerator<AOracleTypeDDL>}, .bExpandOnDoubleClick = TRUE};
// The status column goes to ATreeOracleTypeBody::TakeRowValidity, where the functions and packages
// use the common TakeValidStatus. The count again repeats the condition of TYPE_BODY_LIST by hand
// and has to follow any change made there.
constexpr ATreeNodeRow kTypeBodyRoot = {.pszClassName = "ATreeOracleTypeBodyRoot", .nElementType = 133, .nMultiSelectCommands = 1032, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 700, .nIconId = 189, .nImage = 35, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = TYPE_BODY_LIST, .pszCount = "SELECT COUNT(1) FROM   sys.all_objects o WHERE  owner = '%s' AND    object_type = 'TYPE BODY' AND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_name )", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleTypeBody", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleTypeBody::TakeRowValidity}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 696}, {1182, 1452}, {32843, 697}}, .focus = {32910, 32909, 32843, 32846, 32856}}, .extract = {.pszList = TYPE_BODY_LIST, .pfnNewGenerator = Row::NewGenerator<AOracleTypeBodyDDL>}, .bExpandOnDoubleClick = TRUE};
// Object tables have a catalogue view of their own and are not in sys.all_tables, so none appears
// both here and in the table folder. The row names no form template; the folder lists and
// extracts.
constexpr ATreeNodeRow kObjectTableRoot = {.pszClassName = "ATreeOracleObjectTableRoot", .nElementType = 113, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 615, .nIconId = 190, .nImage = 36, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT table_name  FROM   sys.all_object_tables WHERE  owner = '%s' ORDER BY table_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_object_tables WHERE  owner = '%s'", .fill = {0}, .pszChildClass = "ATreeOracleObjectTable", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}}, .focus = {32910, 32909, 32846}}, .extract = {.pszList = "SELECT table_name " "FROM   sys.all_object_tables " "WHERE  owner = '%s' " "ORDER BY table_name", .pfnNewGenerator = Row::NewGenerator<AOracleObjectTableDDL>}, .bExpandOnDoubleClick = TRUE};
// No pszChildClass is given, because one list yields two node classes: MakeCatalogueChildren looks
// at each row and makes the child itself. The eight columns must stay in the order of the Column
// enumeration. The tree is ordered by name, while the extract is ordered by coll_type first, so
// its scripts come grouped by kind.
constexpr ATreeNodeRow kCollectionTypeRoot = {.pszClassName = "ATreeOracleCollectionTypeRoot", .nElementType = 102, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 576, .nIconId = 191, .nImage = 37, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT type_name,        coll_type,        elem_type_owner,        elem_type_name,        length,        precision,        scale,        upper_bound FROM   sys.all_coll_types WHERE  owner = '%s' ORDER BY type_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_coll_types WHERE  owner = '%s'", .fill = {0}, .nColumns = kColumns}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 577}}, .focus = {32843, 32910, 32909, 32846}}, .newObject = {.nFormTemplate = 29}, /* CTarvikApp::OpenOracleCollectionTemplate: AOracleCollectionDlg */ .extract = {.pszList = "SELECT type_name " "FROM   sys.all_coll_types " "WHERE  owner = '%s' " "ORDER BY coll_type, type_name", .pfnNewGenerator = Row::NewGenerator<AOracleCollectionTypeDDL>}, .bExpandOnDoubleClick = TRUE};
// A varray is dropped as a type, hence "DROP TYPE ". Parameters 0 and 1, schema and type name, are
// both required, and they are the two texts MakeCatalogueChildren passes to the constructor. The
// bound and the element type live only in the label.
constexpr ATreeNodeRow kCollectionTypeVArray = {.pszClassName = "ATreeOracleCollectionTypeVArray", .nElementType = 170, .nMultiSelectCommands = 1025, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 256, .nImage = 61, .nParameters = 2, .nRequiredParameters = 2, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 580}, {32844, 581}, {32845, 582}}, .focus = {32843, 32844, 32845, 32846}}, .newObject = {.nFormTemplate = 29}, /* CTarvikApp::OpenOracleCollectionTemplate: AOracleCollectionDlg */ .object = {.bObject = TRUE, .pszDropPrefix = "DROP TYPE ", .nDropMessage = 5064, .pfnNewGenerator = Row::NewGenerator<AOracleCollectionTypeDDL>}, .bExpandOnDoubleClick = TRUE};
// A folder for looking only: it has no menu entries, no form and no extract. The status matters
// all the same, since TakeValidStatus hands it to the child and the child's row picks its picture
// by it. It has to arrive before the node is inserted, because the picture is taken then.
constexpr ATreeNodeRow kJavaClassRoot = {.pszClassName = "ATreeOracleJavaClassRoot", .nElementType = 109, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 608, .nIconId = 192, .nImage = 38, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT object_name,         status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA CLASS' ORDER BY object_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA CLASS'", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleJavaClass", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// The kit's second picture pair, taken at the insert, is the invalid object's.
constexpr ATreeNodeRow kJavaClass = {.pszClassName = "ATreeOracleJavaClass", .nElementType = 177, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 192, .nImage = 38, .nSystemIconId = 261, .nSystemImage = 63, .pfnIsSystem = ATreeOracleElement::IsMarkedInvalid, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// The same pattern as the class folder with another object_type. The value is written out in the
// list and in the count, and both must name the same kind for the number to fit the children.
constexpr ATreeNodeRow kJavaSourceRoot = {.pszClassName = "ATreeOracleJavaSourceRoot", .nElementType = 111, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 610, .nIconId = 192, .nImage = 39, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT object_name,         status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA SOURCE' ORDER BY object_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA SOURCE'", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleJavaSource", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// The kit's second picture pair, taken at the insert, is the invalid object's.
constexpr ATreeNodeRow kJavaSource = {.pszClassName = "ATreeOracleJavaSource", .nElementType = 179, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 192, .nImage = 38, .nSystemIconId = 261, .nSystemImage = 63, .pfnIsSystem = ATreeOracleElement::IsMarkedInvalid, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// Resources follow the class and source folders: status in the second column, handed to the child,
// and no command that would change or extract an object.
constexpr ATreeNodeRow kJavaResourceRoot = {.pszClassName = "ATreeOracleJavaResourceRoot", .nElementType = 110, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 609, .nIconId = 192, .nImage = 40, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT object_name,         status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA RESOURCE' ORDER BY object_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'JAVA RESOURCE'", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleJavaResource", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// The kit's second picture pair, taken at the insert, is the invalid object's.
constexpr ATreeNodeRow kJavaResource = {.pszClassName = "ATreeOracleJavaResource", .nElementType = 178, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 192, .nImage = 40, .nSystemIconId = 261, .nSystemImage = 63, .pfnIsSystem = ATreeOracleElement::IsMarkedInvalid, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// The count ends in a blank.
constexpr ATreeNodeRow kOperatorRoot = {.pszClassName = "ATreeOracleOperatorRoot", .nElementType = 200, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 617, .nIconId = 365, .nImage = 89, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT operator_name FROM   sys.all_operators WHERE  owner = '%s' ORDER BY operator_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_operators WHERE  owner = '%s' ", .fill = {0}, .pszChildClass = "ATreeOracleOperator", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// A plain leaf: it has no folders, no menu, no drop prefix and no generator. The .object part only
// marks it as a schema object whose name is parameter 1.
constexpr ATreeNodeRow kOperator = {.pszClassName = "ATreeOracleOperator", .nElementType = 201, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 365, .nImage = 89, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// This folder carries no .expansion, so there is no query to run when it opens. The expand hook
// stands in for the listing that the other folders do, and both have to change together if
// snapshots are ever to be listed.
constexpr ATreeNodeRow kSnapshotRoot = {.pszClassName = "ATreeOracleSnapshotRoot", .nElementType = 125, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 671, .nIconId = 160, .nImage = 16, .nParameters = 1, .nRequiredParameters = 1, /* No statement and no child: -1 (an expand button) while nodes do not report their children, */ /* else 0; expanded, the placeholder goes and the folder is never marked loaded. */ .children = {0, -1}, .commands = {.focus = {32843, 32910, 32909}}, .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOracleElement::ExpandEmptyFolder}};
// Only links owned by the schema are listed. Public links have the owner PUBLIC in this view and
// so do not show up under the other schemas.
constexpr ATreeNodeRow kDatabaseLinkRoot = {.pszClassName = "ATreeOracleDatabaseLinkRoot", .nElementType = 103, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 586, .nIconId = 161, .nImage = 17, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT db_link FROM   sys.all_db_links WHERE  owner = '%s' ORDER BY db_link", .pszCount = "SELECT COUNT(1) FROM   sys.all_db_links WHERE  owner = '%s'", .fill = {0}, .pszChildClass = "ATreeOracleDatabaseLink", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 583}}, .focus = {32843, 32910, 32909, 32846}}, .newObject = {.nFormTemplate = 15}, /* CTarvikApp::OpenOracleDatabaseLinkTemplate: AOracleDatabaseLinkDlg */ .extract = {.pszList = "SELECT db_link " "FROM   sys.all_db_links " "WHERE  owner = '%s' " "ORDER BY db_link", .pfnNewGenerator = Row::NewGenerator<AOracleDatabaseLinkDDL>}, .bExpandOnDoubleClick = TRUE};
// Two columns are fetched but only column 0 becomes a parameter of the child. The file goes
// through TakeFileSpec into the label, so nothing that builds a statement from the parameters
// meets the joined text. The extract query leaves file_spec out, as the generator is made from the
// name.
constexpr ATreeNodeRow kLibraryRoot = {.pszClassName = "ATreeOracleLibraryRoot", .nElementType = 112, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 614, .nIconId = 168, .nImage = 25, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT library_name,        file_spec FROM   sys.all_libraries WHERE  owner = '%s' ORDER BY library_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_libraries WHERE  owner = '%s'", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleLibrary", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = TakeFileSpec}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 611}}, .focus = {32843, 32910, 32909, 32846}}, .newObject = {.nFormTemplate = 21}, /* CTarvikApp::OpenOracleLibraryTemplate: AOracleLibraryDlg */ .extract = {.pszList = "SELECT library_name " "FROM   sys.all_libraries " "WHERE  owner = '%s' " "ORDER BY library_name", .pfnNewGenerator = Row::NewGenerator<AOracleLibraryDDL>}, .bExpandOnDoubleClick = TRUE};
// The object name comes from parameter 1 and not from the label, which may read "name : file".
// That keeps the file out of the DROP LIBRARY statement. The node has no folders below it and,
// unlike the sequence, does not ask to expand on a double click.
constexpr ATreeNodeRow kLibrary = {.pszClassName = "ATreeOracleLibrary", .nElementType = 138, .nMultiSelectCommands = 1025, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 168, .nImage = 25, .nParameters = 2, .nRequiredParameters = 2, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 611}, {32844, 612}, {32845, 613}}, .focus = {32843, 32844, 32845, 32846}}, .newObject = {.nFormTemplate = 21}, /* CTarvikApp::OpenOracleLibraryTemplate: AOracleLibraryDlg */ .object = {.bObject = TRUE, .pszDropPrefix = "DROP LIBRARY ", .nDropMessage = 5047, .pfnNewGenerator = Row::NewGenerator<AOracleLibraryDDL>}};
// The list has no ORDER BY: the children are sorted as the tree filter asks.
constexpr ATreeNodeRow kDirectoryRoot = {.pszClassName = "ATreeOracleDirectoryRoot", .nElementType = 104, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 593, .nIconId = 197, .nImage = 41, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT directory_name,        directory_path FROM   sys.all_directories WHERE  owner = '%s'", .pszCount = "SELECT COUNT(1) FROM   sys.all_directories WHERE  owner = '%s'", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleDirectory", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = TakePath}, .commands = {.menu = {{32843, 590}}, .focus = {32843, 32910, 32909}}, .newObject = {.nFormTemplate = 22}, /* CTarvikApp::OpenOracleDirectoryTemplate: AOracleDirectoryDlg */ .bExpandOnDoubleClick = TRUE};
// In Oracle a directory is not qualified by a schema in DROP DIRECTORY, and bNameOnly asks for the
// bare name. The schema is still stored as parameter 0, like in the other object nodes. The second
// blank in the prefix makes no difference to the statement.
constexpr ATreeNodeRow kDirectory = {.pszClassName = "ATreeOracleDirectory", .nElementType = 168, .nMultiSelectCommands = 1025, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 197, .nImage = 41, .nParameters = 2, .nRequiredParameters = 2, .commands = {.menu = {{32843, 590}, {32844, 591}, {32845, 592}}, .focus = {32843, 32844, 32845, 32846}}, .newObject = {.nFormTemplate = 22}, /* CTarvikApp::OpenOracleDirectoryTemplate: AOracleDirectoryDlg */ /* "DROP DIRECTORY " and a blank before the name */ .object = {.bObject = TRUE, .pszDropPrefix = "DROP DIRECTORY  ", .nDropMessage = 5060, .bNameOnly = TRUE}};
// The child's parameters both come from the row, schema_user and the job number, where the other
// folders pass their own parameter 0. The job number identifies the job; its text and the broken
// flag go to TakeJobRow. Command 32846 stands apart in focusAccess and carries kNeedsAccess in the
// menu, so it depends on CanReadUserJobs as well as on a connection.
constexpr ATreeNodeRow kUserJobRoot = {.pszClassName = "ATreeOracleUserJobRoot", .nElementType = 206, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 1351, .nIconId = 5207, .nImage = 165, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT schema_user,        job,        what,        broken FROM   sys.user_jobs WHERE  schema_user = '%s' ORDER BY 1", .pszCount = "SELECT COUNT(1) FROM   sys.user_jobs WHERE  schema_user = '%s'", .fill = {0}, .nColumns = 4, .pszChildClass = "ATreeOracleUserJob", .childParameters = {Row::Column(0), Row::Column(1)}, .pfnChildTakesRow = ATreeOracleJobRoot::TakeJobRow}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 1263}}, .focus = {32910, 32909, 32843}, .pfnAccess = ATreeOracleJob::CanReadUserJobs, .focusAccess = {32846}}, .newObject = {.nFormTemplate = 47, .nNewViewSyntax = 2}, /* OpenOracleJobTemplate: AOracleJobDlg */ .bExpandOnDoubleClick = TRUE};
#undef TYPE_LIST
#undef TYPE_BODY_LIST
// clang-format on
} // namespace

// Each line ties a class to its row. The class name inside the row must be the same as the one
// given here, because nodes find each other by text: the sequence folder names its child as
// "ATreeOracleSequence", and the schema node names its folders in apszClasses. A new folder
// therefore needs a row, a line here and an entry in that list.
TARVIK_TREE_NODE_DEFINE(ATreeOracleTableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleClusterRoot, kClusterRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleViewRoot, kViewRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleSequenceRoot, kSequenceRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleSequence, kSequence)
TARVIK_TREE_NODE_DEFINE(ATreeOracleSynonymRoot, kSynonymRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleFunctionRoot, kFunctionRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOraclePackageRoot, kPackageRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOraclePackageBodyRoot, kPackageBodyRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTypeRoot, kTypeRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTypeBodyRoot, kTypeBodyRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleObjectTableRoot, kObjectTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleCollectionTypeRoot, kCollectionTypeRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleCollectionTypeVArray, kCollectionTypeVArray)
TARVIK_TREE_NODE_DEFINE(ATreeOracleJavaClassRoot, kJavaClassRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleJavaClass, kJavaClass)
TARVIK_TREE_NODE_DEFINE(ATreeOracleJavaSourceRoot, kJavaSourceRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleJavaSource, kJavaSource)
TARVIK_TREE_NODE_DEFINE(ATreeOracleJavaResourceRoot, kJavaResourceRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleJavaResource, kJavaResource)
TARVIK_TREE_NODE_DEFINE(ATreeOracleOperatorRoot, kOperatorRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleOperator, kOperator)
TARVIK_TREE_NODE_DEFINE(ATreeOracleSnapshotRoot, kSnapshotRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleDatabaseLinkRoot, kDatabaseLinkRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleLibraryRoot, kLibraryRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleLibrary, kLibrary)
TARVIK_TREE_NODE_DEFINE(ATreeOracleDirectoryRoot, kDirectoryRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleDirectory, kDirectory)
TARVIK_TREE_NODE_DEFINE(ATreeOracleUserJobRoot, kUserJobRoot)

void ATreeOracleViewRoot::OnNewObject()
{
    // Without an application object the syntax is left as it is and the form still opens. The user
    // job folder gets the same value, 2, through nNewViewSyntax in its row; the view row does not
    // set it, so it is done here.
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetNewViewSyntax(2);
    // Has to come after the syntax is set: the base opens the form named by the row, and an editor
    // view made from then on takes the syntax stored at that moment.
    ATreeOracleElement::OnNewObject();
}

// Replaces the base's New, for which the function row would have to name a form template. This and
// the four overrides after it differ only in the two numbers they hand to NewStoredUnit; the
// second runs from 3 to 7 in the order function, package, package body, type, type body.
void ATreeOracleFunctionRoot::OnNewObject()
{
    NewStoredUnit(105, 3);
}

// Packages pass a pair of their own. Taking over the pair of the body below would start the wrong
// kind of unit, as nothing else in the call tells the two apart.
void ATreeOraclePackageRoot::OnNewObject()
{
    NewStoredUnit(114, 4);
}

// The body is begun separately from its package, just as the two are listed in separate folders.
void ATreeOraclePackageBodyRoot::OnNewObject()
{
    NewStoredUnit(115, 5);
}

// Serves the folder of types that are not collections. Collection types get a form instead,
// template 29 in their folder's row.
void ATreeOracleTypeRoot::OnNewObject()
{
    NewStoredUnit(132, 6);
}

// The last of the five; like the others it leaves everything beyond the choice of the two numbers
// to NewStoredUnit.
void ATreeOracleTypeBodyRoot::OnNewObject()
{
    NewStoredUnit(166, 7);
}

// Builds the tree text of a collection type from its catalogue row. A nested table NAMES of
// VARCHAR2 with length 30 gives "NAMES TABLE OF VARCHAR2(30)"; a varray CODES with bound 10 of
// NUMBER gives "CODES VARRAY(10) OF NUMBER". It needs no node, only a row in the order of the
// Column enumeration.
CString ATreeOracleCollectionTypeRoot::CollectionLabel(const std::vector<CString>& row)
{
    const CString kind = Value(row, kCollType), type = Value(row, kTypeName),
                  element = Value(row, kElemTypeName);
    // Stays empty for a kind that is neither of the two below, so an empty result means that the
    // row is not one this folder shows.
    CString label;
    if (kind == "TABLE")
    {
        // These three are read for nested tables only. The label of a varray shows the element
        // type without its size.
        const CString length = Value(row, kLength), precision = Value(row, kPrecision),
                      scale = Value(row, kScale);
        // The first case that fits wins. Length 30 gives "(30)"; precision 10 with scale 2 gives
        // "(10,2)"; precision 10 with scale 0 gives "(10)", as a scale of zero adds nothing. With
        // neither length nor precision, as for DATE, the size stays empty and the type name stands
        // alone.
        CString size;
        if (!length.IsEmpty())
            size.Format("(%s)", length.GetString());
        else if (!precision.IsEmpty() && scale != "0")
            size.Format("(%s,%s)", precision.GetString(), scale.GetString());
        else if (!precision.IsEmpty())
            size.Format("(%s)", precision.GetString());
        // There is no blank between the last two parts: the size brings its own brackets, and an
        // empty one leaves no trace at the end of the label.
        label.Format("%s TABLE OF %s%s", type.GetString(), element.GetString(), size.GetString());
    }
    else if (kind == "VARYING ARRAY")
        label.Format("%s VARRAY(%s) OF %s", type.GetString(), Value(row, kUpperBound).GetString(),
                     element.GetString());
    return label;
}

// Makes the child for one row of the list, in place of the pszChildClass the other folders name.
// It adds one node or none, and the row's position in the list has no influence.
void ATreeOracleCollectionTypeRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                          std::vector<ATreeElement*>& children)
{
    (void)nRow;
    // Without a row there is nothing to choose a class from, so the children are left as they
    // were. The lines below rely on this when they dereference pRow.
    if (pRow == nullptr)
        return;
    // The owner is taken from the folder, because the query filters by it and does not select it.
    // Kind and type name come trimmed from Value(), so the name the child is built with has no
    // trailing blanks.
    const CString owner = GetSchema(), kind = Value(*pRow, kCollType), type = Value(*pRow, kTypeName);
    ATreeElement* pChild = nullptr;
    // The two kinds tested here are the same two CollectionLabel knows. A third one has to be
    // added in both places; added only here, its node would be inserted with an empty label.
    if (kind == "TABLE")
    {
        // The element type may belong to a schema other than the collection's, so its owner is
        // passed along with its name. The varray node is given neither.
        const CString elementOwner = Value(*pRow, kElemTypeOwner), element = Value(*pRow, kElemTypeName);
        pChild = new ATreeOracleCollectionTypeTable(&owner, &type, &elementOwner, &element);
    }
    else if (kind == "VARYING ARRAY")
        pChild = new ATreeOracleCollectionTypeVArray(&owner, &type);
    // Reached with null for a kind that is neither text above. Such a row is passed over without a
    // message and the rest of the list goes on.
    if (pChild == nullptr)
        return;
    // The label is set while the node is still in hand, before the caller gets it. It is separate
    // from the type name passed to the constructor, so commands on the node do not depend on this
    // text.
    pChild->SetName(CollectionLabel(*pRow));
    // From here on the node belongs to whoever owns the vector; this method keeps no pointer and
    // deletes nothing.
    children.push_back(pChild);
}

// Overrides the drop of the node kit for varrays and returns what DropReported answers, so the
// caller sees whether the drop went through.
BOOL ATreeOracleCollectionTypeVArray::OnDropObject()
{
    return DropReported(FALSE);
}

// Joins a library's name and its file for the tree. "MYLIB" with "/opt/lib/my.so" becomes "MYLIB :
// /opt/lib/my.so". A library without a file, or with nothing but blanks for one, shows its name
// alone.
CString ATreeOracleLibraryRoot::LibraryLabel(const CString& name, const CString& fileSpec)
{
    // A copy is needed because TrimRight changes the string it is called on and the parameter is
    // const. Trimming comes before the test for empty, so that a text of blanks counts as no file.
    CString file = fileSpec;
    file.TrimRight();
    return file.IsEmpty() ? name : name + " : " + file;
}

// Asks first whether a new job has to be refused, and opens the form of the row, template 47, only
// when it does not.
void ATreeOracleUserJobRoot::OnNewObject()
{
    // The access function is the one the row uses for its menu and focus commands, and the text
    // names the view that the list reads. Keep all of them on the same view, or New and the other
    // commands would judge the login's rights differently.
    if (!ATreeOracleJobRoot::RefusesNewJob(*this, ATreeOracleJob::CanReadUserJobs, "sys.user_jobs"))
        ATreeOracleElement::OnNewObject();
}
