// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The Oracle folders block by block, against the stand-in OCI in the started program: each
// folder class made by its registered name as its creator makes it (the server-level folders
// without arguments under a connected root, the schema-level ones with an owner holding a quote
// under a schema node), then what it shows: class name, element type, multi-select mask, folder
// mark, label, images, the count statement, the list statement and its children, its menu entries
// after the Oracle ones, the commands its focus enables, the form its New opens, its extract-all
// statement. Each folder the tree gains adds its row to the table.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "Windows/AClassRegistrar.h"
#include "CTarvikApp.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// One row of the table below, and the whole expectation for one folder class. The rows are
// initialised by position, so the order of the members is part of the contract: a member added in
// the middle shifts the later values of every row. The members with default values can be left out
// from the end only. A row that needs a late one must write out those before it, as the trigger
// row does when it gives its labels, then 1 count run, then 1 lookup per child. The text pointers
// refer to string literals, so nothing here owns or frees them.
struct FolderBlock
{
    // Serves four purposes: the key for the registrar lookup, the expected result of
    // GetClassName(), the expected MFC runtime class name and the suffix of the test's name. The
    // last one means that two rows must not name the same class, and that the text may hold
    // letters, digits and underscores only.
    const char* pszClass;
    bool bUnderSchema; // made with the owner under a schema node; else without arguments under the root
    const char* pszLabel;
    // Compared with GetIconId(), while nImage is compared with the picture the tree item shows.
    // One does not follow from the other: the three Java folders share icon 192 but have the
    // images 38, 39 and 40.
    int nIcon;
    int nImage;
    // The type of the folder itself, not of its children and not of its generators. The table
    // folder has 129 here, while the generators it adds are of kind 128.
    int nType;
    // Compared as a whole, so a bit too many fails as well as a bit too few. The plain folders
    // have 1024; the folders whose menu has a Compile entry have 1032, which is 1024 + 8. A folder
    // that gains such an entry has to be looked at in both columns.
    int nMask;
    // For owner O'NEIL with two tables: the count statement (null: none runs) and the label then.
    const char* pszCount;
    // The number in brackets comes from the count statement. Three objects are in the dictionary,
    // two of O'NEIL and one of APP, so [2] also shows that the owner condition took effect; [3]
    // would mean that it did not. Where no count runs, this is the bare label, as for "Snapshots".
    const char* pszCountedLabel;
    // The list statement (null: the folder lists nothing) and the class of its children.
    const char* pszList;
    // Checked on the first child only, the one labelled labels[0]. That matters for the collection
    // types, whose children are of two kinds: the class named there is the one of DEPT, the TABLE
    // type. Null means that the folder must have no children at all after the expand.
    const char* pszChildClass;
    // The menu entries after the Oracle ones ("id caption", " (grayed)" without a connection).
    std::vector<std::string> menu;
    // The commands its focus enables (with a connection) after the Oracle ones.
    std::vector<UINT> focus;
    // The extract-all statement (null: none) and the kind of its generators.
    const char* pszExtract;
    // Read only for generators that were really added. Rows without an extract statement put 0
    // here, and the loop that compares it then has nothing to run over.
    int nGeneratorKind;
    // The form template "Add object" opens (0: none).
    int nNewTemplate;
    // The SQL that puts the folder's two objects DEPT and EMP of O'NEIL (and one of APP) into
    // the dictionary (null: two tables), and the labels of the two children.
    const char* pszSetup = nullptr;
    // The labels in the order the children appear in the tree, not in the order of the INSERT.
    // Most setups insert EMP before DEPT on purpose, so that DEPT coming first shows the sorting
    // of the list statement. Both entries are read by index, so a row with a child class needs two
    // of them.
    std::vector<std::string> labels = {"DEPT", "EMP"};
    // How often the count statement runs on the insert; the statements the list runs per child
    // besides itself (lookups).
    int nCountRuns = 1;
    // Counted per child, while the test compares the total: with two children and 1 here, as for
    // triggers and types, the expand must send 1 + 2 * 1 = 3 statements. With 0 it must send the
    // list statement alone.
    int nLookupsPerChild = 0;
    // The object name of the first child.
    const char* pszFirstName = "DEPT";
};

// The block's name in the test's output.
void PrintTo(const FolderBlock& block, std::ostream* pStream)
{
    *pStream << block.pszClass;
}

// The schema folder's own block (its list merges the login schema in) is in ATreeOracleSchemaTest.
const FolderBlock kBlocks[] = {
    {"ATreeOracleTableRoot",
     true,
     "Tables",
     153,
     9,
     129,
     1024,
     "SELECT COUNT(1) FROM   sys.all_tables WHERE  owner = 'O''NEIL'",
     "Tables [2]",
     "SELECT table_name  FROM   sys.all_tables WHERE  owner = 'O''NEIL' ORDER BY table_name",
     "ATreeOracleTable",
     {"32846 E&xtract objects", "32843 &Insert a new table\tAlt+i"},
     {32843, 32910, 32909, 32846},
     "SELECT table_name FROM   sys.all_tables WHERE  owner = 'O''NEIL' ORDER BY table_name",
     128,
     24},
    {"ATreeOracleViewRoot",
     true,
     "Views",
     157,
     13,
     136,
     1032,
     "SELECT COUNT(1) FROM   sys.all_views WHERE  owner = 'O''NEIL' ",
     "Views [2]",
     "SELECT v.view_name,        a.status FROM   sys.all_views v, all_objects a WHERE  v.owner = a.owner AND "
     "   "
     "v.view_name = a.object_name AND    v.owner = 'O''NEIL' AND    a.object_type = 'VIEW' ORDER BY "
     "v.view_name",
     "ATreeOracleView",
     {"32846 E&xtract objects", "32856 &Compile view", "1182 Compile view and &dependencies",
      "32843 &Insert a new view\tAlt+i"},
     {32843, 32848, 32910, 32909, 32846, 32856},
     "SELECT view_name FROM   sys.all_views WHERE  owner = 'O''NEIL' ORDER BY view_name",
     135,
     25,
     "INSERT INTO sys.all_views(owner, view_name) VALUES ('O''NEIL', 'EMP'), ('O''NEIL', 'DEPT'), ('APP', "
     "'OTHER');"
     " INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', 'VIEW',"
     " 'VALID'), ('O''NEIL', 'DEPT', 'VIEW', 'VALID'), ('APP', 'OTHER', 'VIEW', 'VALID')"},
    {"ATreeOracleClusterRoot",
     true,
     "Clusters",
     156,
     12,
     101,
     1024,
     "SELECT COUNT(1) FROM   sys.all_clusters WHERE  owner = 'O''NEIL'",
     "Clusters [2]",
     "SELECT cluster_name  FROM   sys.all_clusters WHERE  owner = 'O''NEIL' ORDER BY cluster_name",
     "ATreeOracleCluster",
     {"32846 E&xtract objects", "32843 &Insert a new cluster\tAlt+i"},
     {32843, 32910, 32909, 32846},
     "SELECT cluster_name FROM   sys.all_clusters WHERE  owner = 'O''NEIL' ORDER BY cluster_name",
     100,
     14,
     "INSERT INTO sys.all_clusters(owner, cluster_name) VALUES ('O''NEIL', 'EMP'), ('O''NEIL', 'DEPT'),"
     " ('APP', 'OTHER')"},
    // The stand-in's login may read sys.dba_indexes: the count's test of it runs first.
    {"ATreeOracleIndexRoot",
     true,
     "Indexes",
     155,
     11,
     108,
     1024,
     "SELECT COUNT(1) FROM   sys.dba_indexes WHERE  owner = 'O''NEIL' ",
     "Indexes [2]",
     "SELECT index_name,        uniqueness,        table_owner,        table_name,         index_type FROM   "
     "sys.dba_indexes WHERE  owner = 'O''NEIL' ORDER BY index_name",
     "ATreeOracleIndex",
     {"32846 E&xtract objects", "32843 &Insert a new index\tAlt+i"},
     {32843, 32910, 32909, 32846},
     "SELECT index_name FROM   sys.all_indexes WHERE  owner = 'O''NEIL' ORDER BY index_name",
     107,
     13,
     "INSERT INTO sys.dba_indexes(owner, index_name, uniqueness, table_owner, table_name, index_type) VALUES"
     " ('O''NEIL', 'EMP', 'UNIQUE', 'O''NEIL', 'T', 'NORMAL'), ('O''NEIL', 'DEPT', 'NONUNIQUE', 'O''NEIL', "
     "'T',"
     " 'NORMAL'), ('APP', 'OTHER', 'UNIQUE', 'APP', 'T', 'NORMAL');"
     " INSERT INTO sys.all_indexes SELECT * FROM sys.dba_indexes",
     {"DEPT  on O'NEIL.T", "EMP (Unique) on O'NEIL.T"},
     2},
    {"ATreeOracleTriggerRoot",
     true,
     "Triggers",
     154,
     10,
     131,
     1032,
     "SELECT COUNT(1) FROM   sys.all_triggers WHERE  owner = 'O''NEIL'",
     "Triggers [2]",
     "SELECT at.trigger_name,        at.trigger_type,        at.triggering_event,        at.table_owner,     "
     "   "
     "at.table_name,        at.status,        ao.status,        ao.object_type FROM   sys.all_triggers at, "
     "all_objects ao WHERE  at.owner = ao.owner AND    at.trigger_name = ao.object_name AND    "
     "ao.object_type = "
     "'TRIGGER' AND    at.owner = 'O''NEIL' ORDER BY at.trigger_name",
     "ATreeOracleTrigger",
     {"32846 E&xtract objects", "32856 &Compile trigger", "1182 Compile trigger and &dependencies",
      "32843 &Insert a new trigger\tAlt+i"},
     {32910, 32909, 32843, 32846, 32856},
     "SELECT trigger_name FROM   sys.all_triggers WHERE  owner = 'O''NEIL' ORDER BY trigger_name",
     130,
     23,
     "INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, table_owner, "
     "table_name,"
     " status) VALUES ('O''NEIL', 'EMP', 'BEFORE EACH ROW', 'INSERT', 'O''NEIL', 'T', 'ENABLED'),"
     " ('O''NEIL', 'DEPT', 'AFTER STATEMENT', 'UPDATE', 'O''NEIL', 'T', 'ENABLED'),"
     " ('APP', 'OTHER', 'AFTER STATEMENT', 'UPDATE', 'APP', 'T', 'ENABLED');"
     " INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', "
     "'TRIGGER',"
     " 'VALID'), ('O''NEIL', 'DEPT', 'TRIGGER', 'VALID'), ('APP', 'OTHER', 'TRIGGER', 'VALID')",
     {"DEPT (after statement - update) on Table O'NEIL.T",
      "EMP (before each row - insert) on Table O'NEIL.T"},
     1,
     1},
    {"ATreeOracleSequenceRoot",
     true,
     "Sequences",
     158,
     14,
     124,
     1024,
     "SELECT COUNT(1) FROM   sys.all_sequences WHERE  sequence_owner = 'O''NEIL'",
     "Sequences [2]",
     "SELECT sequence_name  FROM   sys.all_sequences WHERE  sequence_owner = 'O''NEIL' ORDER BY "
     "sequence_name",
     "ATreeOracleSequence",
     {"32846 E&xtract objects", "32843 &Insert a new sequence\tAlt+i"},
     {32843, 32910, 32909, 32846},
     "SELECT sequence_name FROM   sys.all_sequences WHERE  sequence_owner = 'O''NEIL' ORDER BY sequence_name",
     123,
     11,
     "INSERT INTO sys.all_sequences(sequence_owner, sequence_name) VALUES ('O''NEIL', 'EMP'), ('O''NEIL', "
     "'DEPT'),"
     " ('APP', 'OTHER')"},
    {"ATreeOracleSynonymRoot",
     true,
     "Synonyms",
     159,
     15,
     127,
     1024,
     "SELECT COUNT(1) FROM   sys.all_synonyms WHERE  owner = 'O''NEIL'",
     "Synonyms [2]",
     "SELECT synonym_name FROM   sys.all_synonyms WHERE  owner = 'O''NEIL' ORDER BY synonym_name",
     "ATreeOracleSynonym",
     {"32846 E&xtract objects", "32843 &Insert a new synonym\tAlt+i"},
     {32843, 32910, 32909, 32846},
     "SELECT synonym_name FROM   sys.all_synonyms WHERE  owner = 'O''NEIL' ORDER BY synonym_name",
     126,
     12,
     "INSERT INTO sys.all_synonyms(owner, synonym_name) VALUES ('O''NEIL', 'EMP'), ('O''NEIL', 'DEPT'),"
     " ('APP', 'OTHER')"},
    // The server-level folders' blocks, on a dictionary of their own objects, are in
    // ATreeOracleServerFoldersTest.
    // New asks for the unit's kind and name first (ATreeOracleStoredCodeTest); cancelled here.
    {"ATreeOracleProcedureRoot",
     true,
     "Procedures",
     1527,
     1,
     119,
     1032,
     "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type = 'PROCEDURE'",
     "Procedures [2]",
     "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type"
     " = 'PROCEDURE' ORDER BY object_name",
     "ATreeOracleProcedure",
     {"32846 E&xtract objects", "32856 &Compile procedure", "1182 Compile procedure and &dependencies",
      "32843 &Insert a new procedure\tAlt+i"},
     {32773, 32910, 32909, 32843, 32846, 32856},
     "SELECT object_name FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type = 'PROCEDURE' "
     "ORDER BY object_name",
     118,
     0,
     "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', 'PROC"
     "EDURE', 'VALID'), ('O''NEIL', 'DEPT', 'PROCEDURE', 'INVALID'), ('APP', 'OTHER', 'PROCEDURE', 'VALID'"
     ")"},
    // New asks for the unit's kind and name first (ATreeOracleStoredCodeTest); cancelled here.
    {"ATreeOracleFunctionRoot",
     true,
     "Functions",
     141,
     2,
     106,
     1032,
     "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type = 'FUNCTION'",
     "Functions [2]",
     "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type"
     " = 'FUNCTION' ORDER BY object_name",
     "ATreeOracleFunction",
     {"32846 E&xtract objects", "32856 &Compile function", "1182 Compile function and &dependencies",
      "32843 &Insert a new function\tAlt+i"},
     {32773, 32910, 32909, 32843, 32846, 32856},
     "SELECT object_name FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type = 'FUNCTION' O"
     "RDER BY object_name",
     105,
     0,
     "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', 'FUNC"
     "TION', 'VALID'), ('O''NEIL', 'DEPT', 'FUNCTION', 'INVALID'), ('APP', 'OTHER', 'FUNCTION', 'VALID')"},
    // New asks for the unit's kind and name first (ATreeOracleStoredCodeTest); cancelled here.
    {"ATreeOraclePackageRoot",
     true,
     "Packages",
     143,
     3,
     117,
     1032,
     "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type = 'PACKAGE'",
     "Packages [2]",
     "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type"
     " = 'PACKAGE' ORDER BY object_name",
     "ATreeOraclePackage",
     {"32846 E&xtract objects", "32856 &Compile package", "1182 Compile package and &dependencies",
      "32843 &Insert a new package\tAlt+i"},
     {32773, 32910, 32909, 32843, 32846, 32856},
     "SELECT object_name FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type = 'PACKAGE' OR"
     "DER BY object_name",
     114,
     0,
     "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', 'PACK"
     "AGE', 'VALID'), ('O''NEIL', 'DEPT', 'PACKAGE', 'INVALID'), ('APP', 'OTHER', 'PACKAGE', 'VALID')"},
    // New asks for the unit's kind and name first (ATreeOracleStoredCodeTest); cancelled here.
    {"ATreeOraclePackageBodyRoot",
     true,
     "Package Bodies",
     144,
     4,
     116,
     1032,
     "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type ='PACKAGE BODY'",
     "Package Bodies [2]",
     "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type"
     " = 'PACKAGE BODY' ORDER BY object_name",
     "ATreeOraclePackageBody",
     {"32846 E&xtract objects", "32856 &Compile package body", "1182 Compile package body and &dependencies",
      "32843 &Insert a new package body\tAlt+i"},
     {32773, 32910, 32909, 32843, 32846, 32856},
     "SELECT object_name FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type = 'PACKAGE BOD"
     "Y' ORDER BY object_name",
     115,
     0,
     "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', 'PACK"
     "AGE BODY', 'VALID'), ('O''NEIL', 'DEPT', 'PACKAGE BODY', 'INVALID'), ('APP', 'OTHER', 'PACKAGE BODY'"
     ", 'VALID')"},
    // A collection type of the owner is left out.
    {"ATreeOracleTypeRoot",
     true,
     "Types",
     188,
     34,
     134,
     1032,
     "SELECT COUNT(1) FROM   sys.all_objects o WHERE  owner = 'O''NEIL' AND    object_type = 'TYPE' AND   "
     " NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_name "
     ")",
     "Types [2]",
     "SELECT object_name FROM   sys.all_objects o WHERE  owner = 'O''NEIL' AND    object_type = 'TYPE' AND"
     "    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_na"
     "me ) ORDER BY object_name",
     "ATreeOracleType",
     {"32846 E&xtract objects", "32856 &Compile type", "1182 Compile type and &dependencies",
      "32843 &Insert a new type\tAlt+i"},
     {32910, 32909, 32843, 32846, 32856},
     "SELECT object_name FROM   sys.all_objects o WHERE  owner = 'O''NEIL' AND    object_type = 'TYPE' AND"
     "    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_na"
     "me ) ORDER BY object_name",
     132,
     0,
     "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', 'TYPE"
     "', 'VALID'), ('O''NEIL', 'DEPT', 'TYPE', 'INVALID'), ('APP', 'OTHER', 'TYPE', 'VALID'), ('O''NEIL', "
     "'LIST', 'TYPE', 'VALID'); INSERT INTO sys.all_coll_types(owner, type_name, coll_type, elem_type_name"
     ") VALUES ('O''NEIL', 'LIST', 'TABLE', 'NUMBER')",
     // Each type reads its status once it is inserted.
     {"DEPT", "EMP"},
     1,
     1},
    {"ATreeOracleTypeBodyRoot",
     true,
     "Type Bodies",
     189,
     35,
     133,
     1032,
     "SELECT COUNT(1) FROM   sys.all_objects o WHERE  owner = 'O''NEIL' AND    object_type = 'TYPE BODY' A"
     "ND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_"
     "name )",
     "Type Bodies [2]",
     "SELECT object_name,        status FROM   sys.all_objects o WHERE  owner = 'O''NEIL' AND    object_ty"
     "pe = 'TYPE BODY' AND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND typ"
     "e_name = o.object_name ) ORDER BY object_name",
     "ATreeOracleTypeBody",
     {"32846 E&xtract objects", "32856 &Compile type body", "1182 Compile type body and &dependencies",
      "32843 &Insert a new type body\tAlt+i"},
     {32910, 32909, 32843, 32846, 32856},
     "SELECT object_name,        status FROM   sys.all_objects o WHERE  owner = 'O''NEIL' AND    object_ty"
     "pe = 'TYPE BODY' AND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND typ"
     "e_name = o.object_name ) ORDER BY object_name",
     166,
     0,
     "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', 'TYPE"
     " BODY', 'VALID'), ('O''NEIL', 'DEPT', 'TYPE BODY', 'INVALID'), ('APP', 'OTHER', 'TYPE BODY', 'VALID'"
     "), ('O''NEIL', 'LIST', 'TYPE BODY', 'VALID'); INSERT INTO sys.all_coll_types(owner, type_name, coll_"
     "type, elem_type_name) VALUES ('O''NEIL', 'LIST', 'TABLE', 'NUMBER')"},
    // No New of its own.
    {"ATreeOracleObjectTableRoot",
     true,
     "Object Tables",
     190,
     36,
     113,
     1024,
     "SELECT COUNT(1) FROM   sys.all_object_tables WHERE  owner = 'O''NEIL'",
     "Object Tables [2]",
     "SELECT table_name  FROM   sys.all_object_tables WHERE  owner = 'O''NEIL' ORDER BY table_name",
     "ATreeOracleObjectTable",
     {"32846 E&xtract objects"},
     {32910, 32909, 32846},
     "SELECT table_name FROM   sys.all_object_tables WHERE  owner = 'O''NEIL' ORDER BY table_name",
     137,
     0,
     "INSERT INTO sys.all_object_tables(owner, table_name) VALUES ('O''NEIL', 'EMP'), ('O''NEIL', 'DEPT'), "
     "('APP', 'OTHER')"},
    // Two kinds of child with composed labels; the generators listed by kind, then name.
    {"ATreeOracleCollectionTypeRoot",
     true,
     "Collection Types",
     191,
     37,
     102,
     1024,
     "SELECT COUNT(1) FROM   sys.all_coll_types WHERE  owner = 'O''NEIL'",
     "Collection Types [2]",
     "SELECT type_name,        coll_type,        elem_type_owner,        elem_type_name,        length,      "
     " "
     " precision,        scale,        upper_bound FROM   sys.all_coll_types WHERE  owner = 'O''NEIL' ORDER "
     "BY "
     "type_name",
     "ATreeOracleCollectionTypeTable",
     {"32846 E&xtract objects", "32843 &Insert a new collection type\tAlt+i"},
     {32843, 32910, 32909, 32846},
     "SELECT type_name FROM   sys.all_coll_types WHERE  owner = 'O''NEIL' ORDER BY coll_type, type_name",
     169,
     29,
     "INSERT INTO sys.all_coll_types(owner, type_name, coll_type, elem_type_name, length, upper_bound) "
     "VALUES "
     "('O''NEIL', 'DEPT', 'TABLE', 'NUMBER', 22, NULL), ('O''NEIL', 'EMP', 'VARYING ARRAY', 'VARCHAR2', 30, "
     "10), "
     "('APP', 'OTHER', 'TABLE', 'DATE', NULL, NULL)",
     {"DEPT TABLE OF NUMBER(22)", "EMP VARRAY(10) OF VARCHAR2"}},
    {"ATreeOracleJavaClassRoot",
     true,
     "Java Classes",
     192,
     38,
     109,
     1024,
     "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type = 'JAVA CLASS'",
     "Java Classes [2]",
     "SELECT object_name,         status FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type "
     "= "
     "'JAVA CLASS' ORDER BY object_name",
     "ATreeOracleJavaClass",
     {},
     {32910, 32909},
     nullptr,
     0,
     0,
     "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', "
     "'JAVA CLASS', 'VALID'), ('O''NEIL', 'DEPT', 'JAVA CLASS', 'INVALID'), ('APP', 'OTHER', 'JAVA CLASS', "
     "'VALID'), ('O''NEIL', 'T', 'JAVA SOURCE', 'VALID')"},
    {"ATreeOracleJavaSourceRoot",
     true,
     "Java Source",
     192,
     39,
     111,
     1024,
     "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type = 'JAVA SOURCE'",
     "Java Source [2]",
     "SELECT object_name,         status FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type "
     "= "
     "'JAVA SOURCE' ORDER BY object_name",
     "ATreeOracleJavaSource",
     {},
     {32910, 32909},
     nullptr,
     0,
     0,
     "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', "
     "'JAVA SOURCE', 'VALID'), ('O''NEIL', 'DEPT', 'JAVA SOURCE', 'INVALID'), ('APP', 'OTHER', 'JAVA "
     "SOURCE', "
     "'VALID'), ('O''NEIL', 'T', 'JAVA CLASS', 'VALID')"},
    {"ATreeOracleJavaResourceRoot",
     true,
     "Java Resource",
     192,
     40,
     110,
     1024,
     "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type = 'JAVA RESOURCE'",
     "Java Resource [2]",
     "SELECT object_name,         status FROM   sys.all_objects WHERE  owner = 'O''NEIL' AND    object_type "
     "= "
     "'JAVA RESOURCE' ORDER BY object_name",
     "ATreeOracleJavaResource",
     {},
     {32910, 32909},
     nullptr,
     0,
     0,
     "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('O''NEIL', 'EMP', "
     "'JAVA RESOURCE', 'VALID'), ('O''NEIL', 'DEPT', 'JAVA RESOURCE', 'INVALID'), ('APP', 'OTHER', "
     "'JAVA RESOURCE', 'VALID'), ('O''NEIL', 'T', 'JAVA CLASS', 'VALID')"},
    // The count ends in a blank.
    {"ATreeOracleOperatorRoot",
     true,
     "Operators",
     365,
     89,
     200,
     1024,
     "SELECT COUNT(1) FROM   sys.all_operators WHERE  owner = 'O''NEIL' ",
     "Operators [2]",
     "SELECT operator_name FROM   sys.all_operators WHERE  owner = 'O''NEIL' ORDER BY operator_name",
     "ATreeOracleOperator",
     {},
     {32910, 32909},
     nullptr,
     0,
     0,
     "INSERT INTO sys.all_operators(owner, operator_name) VALUES ('O''NEIL', 'EMP'), ('O''NEIL', 'DEPT'),"
     " ('APP', 'OTHER')"},
    // With CheckChild on: no statement, no expand button; Add object enabled, opening nothing.
    {"ATreeOracleSnapshotRoot",
     true,
     "Snapshots",
     160,
     16,
     125,
     1024,
     nullptr,
     "Snapshots",
     nullptr,
     nullptr,
     {},
     {32843, 32910, 32909},
     nullptr,
     0,
     0},
    {"ATreeOracleDatabaseLinkRoot",
     true,
     "Database Links",
     161,
     17,
     103,
     1024,
     "SELECT COUNT(1) FROM   sys.all_db_links WHERE  owner = 'O''NEIL'",
     "Database Links [2]",
     "SELECT db_link FROM   sys.all_db_links WHERE  owner = 'O''NEIL' ORDER BY db_link",
     "ATreeOracleDatabaseLink",
     {"32846 E&xtract objects", "32843 &Insert a new database link\tAlt+i"},
     {32843, 32910, 32909, 32846},
     "SELECT db_link FROM   sys.all_db_links WHERE  owner = 'O''NEIL' ORDER BY db_link",
     176,
     15,
     "INSERT INTO sys.all_db_links(owner, db_link) VALUES ('O''NEIL', 'EMP'), ('O''NEIL', 'DEPT'), ('APP', "
     "'OTHER')"},
    // Labelled with the file name when there is one.
    {"ATreeOracleLibraryRoot",
     true,
     "Libraries",
     168,
     25,
     112,
     1024,
     "SELECT COUNT(1) FROM   sys.all_libraries WHERE  owner = 'O''NEIL'",
     "Libraries [2]",
     "SELECT library_name,        file_spec FROM   sys.all_libraries WHERE  owner = 'O''NEIL' ORDER BY "
     "library_name",
     "ATreeOracleLibrary",
     {"32846 E&xtract objects", "32843 &Insert a new library\tAlt+i"},
     {32843, 32910, 32909, 32846},
     "SELECT library_name FROM   sys.all_libraries WHERE  owner = 'O''NEIL' ORDER BY library_name",
     138,
     21,
     "INSERT INTO sys.all_libraries(owner, library_name, file_spec) VALUES ('O''NEIL', 'EMP', NULL),"
     " ('O''NEIL', 'DEPT', '/u01/lib/dept.so'), ('APP', 'OTHER', '/u01/lib/other.so')",
     {"DEPT : /u01/lib/dept.so", "EMP"}},
    // Listed without ORDER BY (the stand-in then hands the rows out last first), labelled with the path.
    {"ATreeOracleDirectoryRoot",
     true,
     "Directories",
     197,
     41,
     104,
     1024,
     "SELECT COUNT(1) FROM   sys.all_directories WHERE  owner = 'O''NEIL'",
     "Directories [2]",
     "SELECT directory_name,        directory_path FROM   sys.all_directories WHERE  owner = 'O''NEIL'",
     "ATreeOracleDirectory",
     {"32843 &Insert a new directory\tAlt+i"},
     {32843, 32910, 32909},
     nullptr,
     0,
     22,
     "INSERT INTO sys.all_directories(owner, directory_name, directory_path) VALUES ('O''NEIL', 'EMP', "
     "'/u01/emp'), ('O''NEIL', 'DEPT', '/u01/dept'), ('APP', 'OTHER', '/u01/other')",
     {"DEPT : /u01/dept", "EMP : /u01/emp"}},
    // The stand-in's login may read sys.user_jobs; a job's object name is its number.
    {"ATreeOracleUserJobRoot",
     true,
     "User Jobs",
     5207,
     165,
     206,
     1024,
     "SELECT COUNT(1) FROM   sys.user_jobs WHERE  schema_user = 'O''NEIL'",
     "User Jobs [2]",
     "SELECT schema_user,        job,        what,        broken FROM   sys.user_jobs WHERE  schema_user = "
     "'O''NEIL' ORDER BY 1",
     "ATreeOracleUserJob",
     {"32846 E&xtract objects", "32843 &Insert a new job\tAlt+i"},
     {32910, 32909, 32843, 32846},
     nullptr,
     0,
     47,
     "INSERT INTO sys.user_jobs(job, schema_user, what, broken) VALUES (12, 'O''NEIL', 'purge;', 'N'),"
     " (3, 'O''NEIL', 'dbms_stats.gather_schema_stats(''O''''NEIL'');', 'Y'), (5, 'APP', 'other;', 'N')",
     {"12 - O'NEIL(purge;)", "3 - O'NEIL(dbms_stats.gather_schema_ ... )"},
     1,
     0,
     "12"},
};

// The commands a folder's focus may enable besides the Oracle ones.
constexpr UINT kFolderCommands[] = {32843, 32910, 32909, 32846, 32856, 32773};

class ATreeOracleFolderBlocksTest : public OracleTreeTest, public ::testing::WithParamInterface<FolderBlock>
{
};
} // namespace

TEST_P(ATreeOracleFolderBlocksTest, FolderShowsItsBlock)
{
    const FolderBlock& block = GetParam();
    ATreeOracleRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    CString error;
    // The dictionary has to be filled before the folder enters the tree, because the folder counts
    // its objects at that moment and the label is compared right after. The two quotes in
    // 'O''NEIL' are SQL's way to write one, so the owner stored is O'NEIL. The object of APP is
    // there to be left out by every count and list.
    ASSERT_TRUE(standIn.Sql(block.pszSetup
                                ? block.pszSetup
                                : "INSERT INTO sys.all_tables(owner, table_name) VALUES ('O''NEIL', 'EMP'),"
                                  " ('O''NEIL', 'DEPT'), ('APP', 'OTHER')",
                            &error))
        << error;

    // Made as its creator makes it.
    ATreeElement* pParent = pRoot;
    // The plain name with a single quote. The expected statements hold it as 'O''NEIL', so a
    // folder that puts the name into its SQL without doubling the quote fails on the text.
    // GetSchema() in turn has to give the name back with the single quote; a name stored in its
    // doubled form fails there.
    const CString owner = "O'NEIL";
    if (block.bUnderSchema)
    {
        // The schema node becomes the folder's parent, and is also the node the focus is moved to
        // later on. The folder is not taken from the schema's own children but made separately
        // below, so the test does not depend on what the schema node lists.
        pParent = Insert(new ATreeOracleSchema(&owner), pRoot);
        ASSERT_NE(pParent, nullptr);
    }
    CRuntimeClass* pClass = nullptr;
    // Going by the name instead of the C++ type tests the registration too: a class that is
    // missing from the registrar fails here with its name in the message. It also spares this test
    // the headers of the single folder classes.
    ASSERT_TRUE(AClassRegistrar::LookupNodeClass(block.pszClass, pClass)) << block.pszClass;
    // CreateObject() uses the default constructor, so the new folder does not know its owner yet.
    // The cast gives null when the registered class is not a tree element, or when nothing was
    // created, and the assertion below stops the test before the pointer is used.
    auto* pFolder = dynamic_cast<ATreeElement*>(pClass->CreateObject());
    ASSERT_NE(pFolder, nullptr);
    if (block.bUnderSchema)
    {
        // The counterpart of the constructor argument that other tests pass: the owner goes in as
        // string parameter 0, and InitializeClass() follows once it is there. The index and the
        // order are both part of how a folder made by name gets its owner, so keep them in step
        // with the folder classes.
        pFolder->SetStoredStringParameter(owner, 0);
        pFolder->InitializeClass(nullptr);
    }
    // Drops what connecting the root and inserting the schema node have sent. From here on the
    // record holds only what the folder's own insert sends.
    standIn.ClearRecord();
    pFolder = Insert(pFolder, pParent);
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(pFolder->GetClassName(), block.pszClass);
    // Compared as text, since the runtime class name is a plain character pointer and EXPECT_EQ
    // would compare the addresses. The line above asks the element's own GetClassName(), this one
    // asks MFC's class record; both must agree with the registered name, as the element can be
    // made again only by a name the registrar knows.
    EXPECT_STREQ(pFolder->GetRuntimeClass()->m_lpszClassName, block.pszClass);
    EXPECT_EQ(pFolder->GetElementType(), block.nType);
    EXPECT_EQ(pFolder->GetMultiSelectCommands(), block.nMask);
    EXPECT_TRUE(pFolder->IsRootElement());
    // The folder must be one of the Oracle elements and not just any tree element that happens to
    // answer with the right numbers.
    EXPECT_NE(dynamic_cast<ATreeOracleElement*>(pFolder), nullptr);
    EXPECT_EQ(pFolder->GetIconId(), block.nIcon);
    EXPECT_EQ(Image(pFolder), block.nImage);
    EXPECT_EQ(pFolder->GetSchema(), block.bUnderSchema ? owner : CString());

    // Counted when inserted.
    EXPECT_EQ(Label(pFolder), block.pszCountedLabel);
    // The complete record must match, in number and order. The row's statement is repeated
    // nCountRuns times: the index folder has 2 there and must have sent its count twice, most
    // others send it once. A row without a count statement expects an empty record, so even a
    // harmless extra query fails.
    EXPECT_EQ(standIn.Statements(),
              block.pszCount
                  ? std::vector<CString>(static_cast<size_t>(block.nCountRuns), CString(block.pszCount))
                  : std::vector<CString>{});
    // The dummy child is what gives the item its expand button before the real children are read.
    // Every row with a count statement has two objects to count, so here a count always goes with
    // a button. A new row whose setup leaves the folder empty would not fit this check.
    EXPECT_EQ(pFolder->HasDummyElement(), block.pszCount != nullptr) << "count 0: nothing to expand";

    // Listed when expanded.
    standIn.ClearRecord();
    // Replaces the dummy by the real children. The record was cleared just before, so the count
    // statement of the insert is no longer in it, and a second count during the expand would show
    // up as one statement too many.
    Expand(pFolder);
    // The focus the expand gives runs a folder's read test (its Extract entry) besides the list.
    std::vector<CString> listed;
    // Both conditions must hold for a statement to be dropped: it begins with "SELECT 1 FROM " and
    // it contains "WHERE ROWNUM < 2". So "SELECT 1 FROM sys.user_jobs WHERE ROWNUM < 2" is left
    // out, while the list statement of the types stays, although it has "SELECT 1 FROM" in its NOT
    // EXISTS part, because there it is not at the start. Everything else is kept and counted.
    for (const CString& statement : standIn.Statements())
        if (!(statement.Find("SELECT 1 FROM ") == 0 && statement.Find("WHERE ROWNUM < 2") != -1))
            listed.push_back(statement);
    if (block.pszList)
    {
        // Stops here when nothing was sent, because the next line reads the first entry.
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(listed[0], block.pszList);
        // The factor 2 is the number of children every listed row has. Only the number of the
        // lookups is checked, not their text; the list statement itself must come first.
        EXPECT_EQ(listed.size(), 1u + 2u * static_cast<size_t>(block.nLookupsPerChild));
    }
    else
        EXPECT_TRUE(listed.empty());
    const std::vector<ATreeElement*> children = Children(pFolder);
    if (block.pszChildClass)
    {
        // Exactly two, so that the indexes below are valid and the object of APP, or the
        // collection type in the setup of the type folders, is shown to be missing.
        ASSERT_EQ(children.size(), 2u);
        EXPECT_EQ(children[0]->GetClassName(), block.pszChildClass);
        EXPECT_EQ(children[0]->GetSchema(), owner);
        // The object name is the bare name the statements work with, and the label may carry more.
        // For the library DEPT the label is "DEPT : /u01/lib/dept.so" but the name is DEPT; for
        // the first user job the label is "12 - O'NEIL(purge;)" and the name is 12.
        EXPECT_EQ(children[0]->GetObjectName(), block.pszFirstName);
        EXPECT_EQ(Label(children[0]), block.labels[0].c_str());
        EXPECT_EQ(Label(children[1]), block.labels[1].c_str());
    }
    else
        EXPECT_TRUE(children.empty());

    // Menu and focus, with the connection.
    EXPECT_EQ(RowEntries(RightClickMenu(pFolder)), block.menu);
    // The folder may already be the selected item after the expand and the right click, and a tree
    // control does not report a change when the selected item is selected again. Going to the
    // parent first makes the second line a real change of focus, which is what sets the commands.
    Tree()->SelectItem(pParent->GetTreeItem());
    Tree()->SelectItem(pFolder->GetTreeItem());
    // Checks both directions: a command listed in the row must be on, and one that is not listed
    // must be off. The table folder lists 32843, 32910, 32909 and 32846, so 32856 and 32773 have
    // to be disabled. The order within a row does not matter. A command that appears in a row but
    // not in kFolderCommands is never looked at, so a new one has to be added to both.
    for (UINT nCommand : kFolderCommands)
    {
        const bool bEnabled =
            std::find(block.focus.begin(), block.focus.end(), nCommand) != block.focus.end();
        EXPECT_EQ(Main()->IsCommandEnabled(nCommand) != 0, bEnabled) << nCommand;
    }

    // New: the kind's empty form on the folder (a dialog it asks first is cancelled).
    {
        // Observes the forms opened while this block lasts. The braces end the observation before
        // the extract step begins.
        ObservedForms forms;
        Drive([](CWnd*) {});
        pFolder->OnNewObject();
        // Takes the modal loop hook away again, so that a dialog in a later step or a later test
        // does not run into the handler of this one.
        AfxSetModalLoopHook({});
        std::vector<FormOpening> expected;
        // A template of 0 leaves the expected list empty, so the folder must open no form at all.
        // Otherwise exactly one opening is expected, with the folder itself as its element; a
        // second opening would fail the comparison as well.
        if (block.nNewTemplate)
            expected.push_back({block.nNewTemplate, pFolder, FALSE, FALSE});
        EXPECT_EQ(forms.Openings(), expected);
    }

    // Extract-all.
    AExtractList* pList = m_pApp->GetExtractList();
    // The list belongs to the application and not to the folder, so it may hold entries from
    // elsewhere. Emptying it first makes the count below the result of this one call.
    pList->RemoveAll();
    standIn.ClearRecord();
    // TRUE is expected from every folder, also from those that have no extract statement and add
    // nothing to the list. The return value therefore says nothing about whether generators were
    // added; the list has to be asked.
    EXPECT_TRUE(pFolder->OnExtractObject());
    EXPECT_EQ(standIn.Statements(),
              block.pszExtract ? std::vector<CString>{block.pszExtract} : std::vector<CString>{});
    // One generator for each of the two objects, or none without a statement. An assertion,
    // because the loop below would report on the wrong entries if the number were off.
    ASSERT_EQ(pList->GetCount(), block.pszExtract ? 2 : 0);
    for (INT_PTR i = 0; i < pList->GetCount(); ++i)
    {
        // All generators of a folder share one kind, even where the tree has different child
        // classes: both collection types are expected with 169. The connection must be the very
        // one of the root, since the generators outlive this call in the application's list and
        // read their source through it.
        EXPECT_EQ(pList->GetAt(i)->GetObjectKind(), block.nGeneratorKind);
        EXPECT_EQ(pList->GetAt(i)->GetConnection(), pRoot->GetConnection());
    }
    // Leaves the application's list empty for the next row, whose root has a connection of its
    // own.
    pList->RemoveAll();
    // Comes last so that it covers every step above: no row may have brought up a message box,
    // from the connect to the extract.
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Names each run after its class instead of a running number, so a failure reads
// Blocks/ATreeOracleFolderBlocksTest.FolderShowsItsBlock/ATreeOracleViewRoot and a single folder
// can be picked with a filter. GoogleTest demands unique names, so a second row for the same class
// needs another way to form them.
INSTANTIATE_TEST_SUITE_P(Blocks, ATreeOracleFolderBlocksTest, ::testing::ValuesIn(kBlocks),
                         [](const ::testing::TestParamInfo<FolderBlock>& info)
                         { return std::string(info.param.pszClass); });
