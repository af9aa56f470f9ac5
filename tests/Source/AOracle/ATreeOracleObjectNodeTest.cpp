// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle object node pattern, against the stand-in OCI in the started program: the
// class facts of every object class as one table (registration, stored parameters, names, label and
// images, child check, menu, focus, mask, clone), and the sequence node, which follows the pattern
// without additions: its drop (an ordinary and a quoted name, a refused drop, through the main
// frame's Drop object, a clone's drop and removal sending nothing), the double click, Alter and New
// handing node and mode to the sequence form, extract, the clone's label and a project round trip.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "Windows/AClassRegistrar.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "DockableWindow/AOutputBar.h"
#include "support/TestSupport.h"

#include "ui/CMDIChildWnd.h"

#include <algorithm>

namespace
{
class OracleObjectNodeTest : public OracleTreeTest
{
protected:
    void SetUp() override
    {
        // An ASSERT that fails in the base SetUp leaves only that function, so without the test
        // for a fatal failure this SetUp would go on and use a tree that was not built. GoogleTest
        // does not run the test body after a fatal failure here.
        OracleTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        // Built from the top down, since each Insert needs its parent in the tree already. The
        // pointers stay owned by the tree; the fixture keeps them only to hang nodes below and to
        // look at labels and children.
        pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << FirstBox();
        const CString owner = "APP";
        pSchema = Insert(new ATreeOracleSchema(&owner), pRoot);
        ASSERT_NE(pSchema, nullptr);
        pSchema->SetName(owner);
        pFolder = Insert(new ATreeOracleSequenceRoot(&owner), pSchema);
        ASSERT_NE(pFolder, nullptr);
    }
    // A sequence of APP named as its creator names it, under pParent (the sequence folder).
    ATreeOracleSequence* AddSequence(const CString& name, ATreeElement* pParent = nullptr)
    {
        // Owner and name go to the constructor as the object's identity, while SetName gives the
        // text shown in the tree. The two are set apart because a label can differ from the name,
        // and SetName comes before Insert so that the item is made with its text.
        const CString owner = "APP";
        auto* pNode = new ATreeOracleSequence(&owner, &name);
        pNode->SetName(name);
        // Without pParent the node goes below the sequence folder. The test of the refused drop
        // passes a table folder instead, because that folder shows a count in its label.
        return Insert(pNode, pParent ? pParent : pFolder);
    }
    // The menu after the Oracle entries (Refresh ... Explainplan) and their separator.
    std::vector<std::string> OwnMenu(ATreeElement* pNode)
    {
        // Cuts the common part off the menu, so that a row of the table lists just what its class
        // adds. A menu of "32854 ...", "-", "32846 E&xtract objects" comes back as the last line
        // alone; a leaf whose menu ends with the common part gives an empty list.
        std::vector<std::string> menu = MenuHead(RightClickMenu(pNode));
        // The search text ends in a space, so that a longer command number beginning with the same
        // digits does not match.
        auto it = std::find_if(menu.begin(), menu.end(),
                               [](const std::string& line) { return line.rfind("32854 ", 0) == 0; });
        // If the last common entry is not found, the whole menu is returned. The comparison with
        // the table then fails and prints all the lines, which shows what the menu held.
        if (it == menu.end())
            return menu;
        std::vector<std::string> own(it + 1, menu.end());
        // The separator is dropped only when it comes first; separators further down would stay in
        // the list and count in the comparison.
        if (!own.empty() && own.front() == "-")
            own.erase(own.begin());
        return own;
    }

    // Set by SetUp for each test anew. After SaveAndRestart these three still point at nodes of
    // the ended program, so a test must not use them past that call.
    ATreeOracleRoot* pRoot = nullptr;
    ATreeOracleSchema* pSchema = nullptr;
    ATreeOracleSequenceRoot* pFolder = nullptr;
};

// ---- The class facts, one row per object class ----

struct ClassFacts
{
    // Also becomes the name of the test case, so it has to be unique in the table and hold only
    // letters, digits or underscores.
    const char* pszClass;
    int nElementType;
    // The order matters, since InitializeClass takes the values by position. The column's {"APP",
    // "SAL", "EMP"} must give the schema APP and the object name SAL; the third value is seen only
    // through the parameter count.
    std::vector<const char*> parameters; // as the project file hands them over
    const char* pszSchema;
    // Can be empty although parameters are stored: the grant made has {"APP", "TRUE"} and no
    // object name, and the schema node has only its owner.
    const char* pszObjectName;
    int nIconId;
    // Compared with the image of the tree item, apart from the icon id above. Java class and Java
    // resource share the icon 192 but have the images 38 and 40, so neither number can be derived
    // from the other.
    int nImage;
    // Also decides whether the placeholder child is expected: 1 means that the inserted node has
    // one and can be expanded, 0 that it has none.
    int nChildCheck;                 // with CheckChild "1"
    std::vector<std::string> menu;   // after the Oracle entries, with a connection
    // Written out in full, not derived from menu, because not every entry depends on the
    // connection. For a table only Extract objects changes to "(grayed)", for a database link Drop
    // changes as well, and for a user both lists are the same.
    std::vector<std::string> grayed; // the same without one
    // The order is of no account, as the test only searches the list. A number put here has an
    // effect only if the test's own list of commands holds it too.
    std::vector<UINT> focus;         // enabled on focus besides the Oracle ones, Debugger and Profiler
    // Compared as a whole number, not bit by bit, so a bit added to or taken from a class makes
    // its row fail. The clone is expected to have this value with one more bit.
    int nMask;
    const char* pszLabel = "LABEL"; // the item's text for a node its creator named LABEL
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of ClassFacts. Without it a failing case would show the raw bytes of the struct
// instead of the class name.
void PrintTo(const ClassFacts& facts, std::ostream* pStream)
{
    *pStream << facts.pszClass;
}

// Each row is read in the order of the fields above. The sequence's row says element type 123,
// icon 158, item image 14 and child check 1. The tests further down repeat 123 and 14 for the
// sequence, so a change of these values has to be made there as well. A row that leaves out the
// last field expects the label LABEL.
const ClassFacts kClassFacts[] = {
    {"ATreeOracleSequence",
     123,
     {"APP", "SEQ1"},
     "APP",
     "SEQ1",
     158,
     14,
     1,
     {"32846 E&xtract objects", "32843 &Insert a new sequence\tAlt+i", "32844 &Alter sequence\tAlt+a",
      "32845 &Drop sequence\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new sequence\tAlt+i",
      "32844 &Alter sequence\tAlt+a", "32845 &Drop sequence\tAlt+d"},
     {32843, 32844, 32845, 32846},
     1025},
    {"ATreeOracleSchema",
     121,
     {"APP"},
     "APP",
     "",
     146,
     0,
     1,
     // The main frame grays compiling with dependencies (as in the root's menu).
     {"32846 E&xtract objects", "32856 &Compile schema", "1182 Compile schema and &dependencies"},
     {"32846 E&xtract objects (grayed)", "32856 &Compile schema",
      "1182 Compile schema and &dependencies (grayed)"},
     {32773, 32846, 32856},
     1032},
    {"ATreeOracleTable",
     128,
     {"APP", "EMP"},
     "APP",
     "EMP",
     153,
     9,
     1,
     {"32846 E&xtract objects", "32843 &Insert a new table\tAlt+i", "32844 &Alter table\tAlt+a",
      "32845 &Drop table\tAlt+d", "32837 &Browse data\tF3", "8870 Truncate table",
      "32941 Drop &unused columns"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new table\tAlt+i", "32844 &Alter table\tAlt+a",
      "32845 &Drop table\tAlt+d", "32837 &Browse data\tF3", "8870 Truncate table",
      "32941 Drop &unused columns"},
     {32843, 32844, 32845, 32846},
     5185},
    {"ATreeOracleTableColumn",
     140,
     {"APP", "SAL", "EMP"},
     "APP",
     "SAL",
     162,
     18,
     0,
     {"32937 &Mark columns as unused"},
     {"32937 &Mark columns as unused"},
     {},
     1026},
    {"ATreeOracleTableColumnType",
     171,
     {"APP", "EMP", "APP", "ADDR_T"},
     "APP",
     "EMP",
     257,
     62,
     1,
     {},
     {},
     {},
     1024},
    // The stand-in's dictionary does not know the type: its status makes it invalid.
    {"ATreeOracleType",
     132,
     {"APP", "ADDR_T"},
     "APP",
     "ADDR_T",
     188,
     58,
     1,
     {"32846 E&xtract objects", "32856 &Compile type", "1182 Compile type and &dependencies",
      "32843 &Insert a new type\tAlt+i", "32844 &Alter type\tAlt+a", "32845 &Drop type\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32856 &Compile type",
      "1182 Compile type and &dependencies (grayed)", "32843 &Insert a new type\tAlt+i",
      "32844 &Alter type\tAlt+a", "32845 &Drop type\tAlt+d"},
     {32843, 32844, 32845, 32846, 32856},
     1033},
    {"ATreeOracleView",
     135,
     {"APP", "V1"},
     "APP",
     "V1",
     157,
     13,
     1,
     {"32846 E&xtract objects", "32856 &Compile view", "32843 &Insert a new view\tAlt+i",
      "32844 &Alter view\tAlt+a", "32845 &Drop view\tAlt+d", "32837 &Browse data\tF3"},
     {"32846 E&xtract objects (grayed)", "32856 &Compile view", "32843 &Insert a new view\tAlt+i",
      "32844 &Alter view\tAlt+a", "32845 &Drop view\tAlt+d", "32837 &Browse data\tF3"},
     {32843, 32844, 32845, 32846, 32856},
     1033},
    {"ATreeOracleViewColumn", 155, {"APP", "V1"}, "APP", "V1", 162, 18, 0, {}, {}, {}, 1024},
    {"ATreeOracleSynonym",
     126,
     {"APP", "SYN"},
     "APP",
     "SYN",
     159,
     15,
     1,
     {"32846 E&xtract objects", "32843 &Insert a new synonym\tAlt+i", "32844 &Alter synonym\tAlt+a",
      "32845 &Drop synonym\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new synonym\tAlt+i", "32844 &Alter synonym\tAlt+a",
      "32845 &Drop synonym\tAlt+d"},
     {32843, 32844, 32845, 32846},
     1025},
    {"ATreeOracleCluster",
     100,
     {"APP", "C1"},
     "APP",
     "C1",
     156,
     12,
     0,
     {"32846 E&xtract objects", "32843 &Insert a new cluster\tAlt+i", "32844 &Alter cluster\tAlt+a",
      "32845 &Drop cluster\tAlt+d", "8870 Truncate cluster"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new cluster\tAlt+i", "32844 &Alter cluster\tAlt+a",
      "32845 &Drop cluster\tAlt+d", "8870 Truncate cluster"},
     {32843, 32844, 32845, 32846},
     5121},
    // The main frame grays compiling with dependencies, showing errors and loading the source
    // until their commands are there.
    {"ATreeOracleTrigger",
     130,
     {"APP", "TRG", "APP", "VALID", "ENABLED"},
     "APP",
     "TRG",
     154,
     10,
     1,
     {"32846 E&xtract objects", "32856 &Compile trigger", "1182 Compile trigger and &dependencies",
      "1153 Show errors", "32938 &Enable trigger", "32939 Disa&ble trigger",
      "32843 &Insert a new trigger\tAlt+i", "32844 &Alter trigger\tAlt+a", "1154 Load sourcecode",
      "32845 &Drop trigger\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32856 &Compile trigger",
      "1182 Compile trigger and &dependencies (grayed)", "1153 Show errors", "32938 &Enable trigger",
      "32939 Disa&ble trigger", "32843 &Insert a new trigger\tAlt+i", "32844 &Alter trigger\tAlt+a",
      "1154 Load sourcecode", "32845 &Drop trigger\tAlt+d"},
     {32843, 32844, 32845, 32846, 32856, 32938, 32939},
     1081},
    {"ATreeOracleIndex",
     107,
     {"APP", "IDX", "NORMAL"},
     "APP",
     "IDX",
     155,
     11,
     1,
     {"32846 E&xtract objects", "32843 &Insert a new index\tAlt+i", "32844 &Alter index\tAlt+a",
      "32845 &Drop index\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new index\tAlt+i", "32844 &Alter index\tAlt+a",
      "32845 &Drop index\tAlt+d"},
     {32843, 32844, 32845, 32846},
     1025},
    {"ATreeOracleIndexColumn", 147, {"APP"}, "APP", "", 162, 18, 0, {}, {}, {}, 1024},
    // The leaves under the root's folders: the folder's empty schema, nothing of their own.
    {"ATreeOracleSessionPrivs",
     190,
     {"", "CREATE SESSION"},
     "",
     "CREATE SESSION",
     286,
     69,
     0,
     {},
     {},
     {},
     1024},
    {"ATreeOracleResourceLimit", 187, {"", "IDLE_TIME"}, "", "IDLE_TIME", 284, 67, 0, {}, {}, {}, 1024},
    // A grant made: its pictures from the stored grantee flag, no object name.
    {"ATreeOracleGrantMade", 152, {"APP", "TRUE"}, "APP", "", 230, 49, 0, {}, {}, {}, 1024},
    {"ATreeOracleTsQuotas", 189, {"", "USERS"}, "", "USERS", 285, 68, 0, {}, {}, {}, 1024},
    {"ATreeOracleFreeSpace",
     192,
     {"", "USERS Free = 1024K"},
     "",
     "USERS Free = 1024K",
     287,
     70,
     0,
     {},
     {},
     {},
     1024},
    // Users, profiles, tablespaces and rollback segments: the stand-in's empty dictionary gives
    // the readability tests of users, profiles and tablespaces no row, so Extract objects is grayed.
    {"ATreeOracleUser",
     197,
     {"", "SCOTT"},
     "",
     "SCOTT",
     290,
     73,
     0,
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new user\tAlt+i", "32844 &Alter user\tAlt+a",
      "32845 &Drop user\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new user\tAlt+i", "32844 &Alter user\tAlt+a",
      "32845 &Drop user\tAlt+d"},
     {32843, 32844, 32845},
     1025},
    {"ATreeOracleProfile",
     194,
     {"", "DEFAULT"},
     "",
     "DEFAULT",
     288,
     71,
     1,
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new profile\tAlt+i", "32844 &Alter profile\tAlt+a",
      "32845 &Drop profile\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new profile\tAlt+i", "32844 &Alter profile\tAlt+a",
      "32845 &Drop profile\tAlt+d"},
     {32843, 32844, 32845},
     1025},
    {"ATreeOracleTablespace",
     181,
     {"", "USERS", "ONLINE"},
     "",
     "USERS",
     276,
     64,
     1,
     {"32846 E&xtract objects (grayed)", "8757 Set object online", "8758 Set object offline",
      "32920 Tablespace checker", "32843 &Insert a new tablespace\tAlt+i", "32844 &Alter tablespace\tAlt+a",
      "32845 &Drop tablespace\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "8757 Set object online", "8758 Set object offline",
      "32920 Tablespace checker", "32843 &Insert a new tablespace\tAlt+i", "32844 &Alter tablespace\tAlt+a",
      "32845 &Drop tablespace\tAlt+d"},
     {32843, 32844, 32845},
     1409},
    // Read from a project: no status, so not offline. The segments' view may be read.
    {"ATreeOracleRollback",
     185,
     {"", "RBS1"},
     "",
     "RBS1",
     283,
     66,
     0,
     {"32846 E&xtract objects", "8757 Set object online", "8758 Set object offline",
      "32843 &Insert a new rollbacksegment\tAlt+i", "32844 &Alter rollback\tAlt+a",
      "32845 &Drop rollbacksegment\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "8757 Set object online", "8758 Set object offline",
      "32843 &Insert a new rollbacksegment\tAlt+i", "32844 &Alter rollback\tAlt+a",
      "32845 &Drop rollbacksegment\tAlt+d"},
     {32843, 32844, 32845, 32846},
     1409},
    // Read from a project: no status, the online picture.
    {"ATreeOracleDataFiles",
     183,
     {"", "/u01/users01.dbf", "USERS"},
     "",
     "/u01/users01.dbf",
     282,
     65,
     0,
     {"32843 &Insert a new datafile\tAlt+i", "32844 &Alter datafile\tAlt+a", "32845 &Drop datafile\tAlt+d"},
     {"32843 &Insert a new datafile\tAlt+i", "32844 &Alter datafile\tAlt+a", "32845 &Drop datafile\tAlt+d"},
     {32843, 32844, 32845},
     1024},
    {"ATreeOracleJob",
     203,
     {"SCOTT", "21"},
     "SCOTT",
     "21",
     5207,
     165,
     0,
     {"32846 E&xtract objects", "32938 Enable job", "32939 Disable job", "32843 &Insert a new job\tAlt+i",
      "32840 Execute job now (force)", "32844 &Alter job\tAlt+a", "32845 &Drop job\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32938 Enable job", "32939 Disable job",
      "32843 &Insert a new job\tAlt+i", "32840 Execute job now (force)", "32844 &Alter job\tAlt+a",
      "32845 &Drop job\tAlt+d"},
     {32843, 32844, 32845, 32846, 32938, 32939, 32840},
     1073},
    {"ATreeOracleUserJob",
     205,
     {"APP", "42"},
     "APP",
     "42",
     5207,
     165,
     0,
     {"32846 E&xtract objects", "32938 Enable job", "32939 Disable job", "32843 &Insert a new job\tAlt+i",
      "32840 Execute job now (force)", "32844 &Alter job\tAlt+a", "32845 &Drop job\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32938 Enable job", "32939 Disable job",
      "32843 &Insert a new job\tAlt+i", "32840 Execute job now (force)", "32844 &Alter job\tAlt+a",
      "32845 &Drop job\tAlt+d"},
     {32843, 32844, 32845, 32846, 32938, 32939, 32840},
     1073},
    // The leaves of the Java and operator folders: nothing of their own.
    {"ATreeOracleJavaClass", 177, {"APP", "JC"}, "APP", "JC", 192, 38, 0, {}, {}, {}, 1024},
    {"ATreeOracleJavaSource", 179, {"APP", "JS"}, "APP", "JS", 192, 38, 0, {}, {}, {}, 1024},
    {"ATreeOracleJavaResource", 178, {"APP", "JR"}, "APP", "JR", 192, 40, 0, {}, {}, {}, 1024},
    {"ATreeOracleOperator", 201, {"APP", "OP"}, "APP", "OP", 365, 89, 0, {}, {}, {}, 1024},
    // A link of the connected user: Drop is offered (without a connection it is not).
    {"ATreeOracleDatabaseLink",
     176,
     {"SCOTT", "REMOTE.WORLD"},
     "SCOTT",
     "REMOTE.WORLD",
     161,
     17,
     0,
     {"32846 E&xtract objects", "32843 &Insert a new database link\tAlt+i",
      "32844 &Alter database link\tAlt+a", "32845 &Drop database link\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new database link\tAlt+i",
      "32844 &Alter database link\tAlt+a", "32845 &Drop database link\tAlt+d (grayed)"},
     {32843, 32844, 32845, 32846},
     1025},
    {"ATreeOracleLibrary",
     138,
     {"APP", "MYLIB"},
     "APP",
     "MYLIB",
     168,
     25,
     0,
     {"32846 E&xtract objects", "32843 &Insert a new library\tAlt+i", "32844 &Alter library\tAlt+a",
      "32845 &Drop library\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new library\tAlt+i", "32844 &Alter library\tAlt+a",
      "32845 &Drop library\tAlt+d"},
     {32843, 32844, 32845, 32846},
     1025},
    // Extract objects enabled on focus, though the menu has no such entry.
    {"ATreeOracleDirectory",
     168,
     {"SYS", "DATA_DIR"},
     "SYS",
     "DATA_DIR",
     197,
     41,
     0,
     {"32843 &Insert a new directory\tAlt+i", "32844 &Alter directory\tAlt+a",
      "32845 &Drop directory\tAlt+d"},
     {"32843 &Insert a new directory\tAlt+i", "32844 &Alter directory\tAlt+a",
      "32845 &Drop directory\tAlt+d"},
     {32843, 32844, 32845, 32846},
     1025},
    // Stored code: the procedure and the function with their menus, the argument leaf.
    {"ATreeOracleProcedure",
     118,
     {"APP", "P1"},
     "APP",
     "P1",
     1527,
     1,
     1,
     {"32846 E&xtract objects", "32856 &Compile procedure", "1182 Compile procedure and &dependencies",
      "32840 &Execute procedure", "32773 &Sourcecheck", "32843 &Insert a new procedure\tAlt+i",
      "32844 &Alter procedure\tAlt+a", "32845 &Drop procedure\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32856 &Compile procedure",
      "1182 Compile procedure and &dependencies (grayed)", "32840 &Execute procedure", "32773 &Sourcecheck",
      "32843 &Insert a new procedure\tAlt+i", "32844 &Alter procedure\tAlt+a",
      "32845 &Drop procedure\tAlt+d"},
     {32773, 32840, 32843, 32844, 32845, 32846, 32856},
     1033},
    {"ATreeOracleFunction",
     105,
     {"APP", "F1"},
     "APP",
     "F1",
     141,
     2,
     1,
     {"32846 E&xtract objects", "32856 &Compile function", "1182 Compile function and &dependencies",
      "32840 &Execute function", "32773 &Sourcecheck", "32843 &Insert a new function\tAlt+i",
      "32844 &Alter function\tAlt+a", "32845 &Drop function\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32856 &Compile function",
      "1182 Compile function and &dependencies (grayed)", "32840 &Execute function", "32773 &Sourcecheck",
      "32843 &Insert a new function\tAlt+i", "32844 &Alter function\tAlt+a", "32845 &Drop function\tAlt+d"},
     {32773, 32840, 32843, 32844, 32845, 32846, 32856},
     1033},
    {"ATreeOracleArgument", 157, {"APP", "P_ID", "FALSE"}, "APP", "P_ID", 232, 51, 0, {}, {}, {}, 1024},
    // Packages: the package and its body with their menus, the members, "Spec" and "Body".
    {"ATreeOraclePackage",
     114,
     {"APP", "K"},
     "APP",
     "K",
     143,
     3,
     1,
     {"32846 E&xtract objects", "32856 &Compile package", "1182 Compile package and &dependencies",
      "32840 &Execute package\tF9", "32773 &Sourcecheck", "32843 &Insert a new package\tAlt+i",
      "32844 &Alter package\tAlt+a", "32845 &Drop package\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32856 &Compile package",
      "1182 Compile package and &dependencies (grayed)", "32840 &Execute package\tF9", "32773 &Sourcecheck",
      "32843 &Insert a new package\tAlt+i", "32844 &Alter package\tAlt+a", "32845 &Drop package\tAlt+d"},
     {32773, 32840, 32843, 32844, 32845, 32846, 32856},
     1033},
    {"ATreeOraclePackageBody",
     115,
     {"APP", "K"},
     "APP",
     "K",
     144,
     4,
     1,
     {"32846 E&xtract objects", "32856 &Compile package body", "1182 Compile package body and &dependencies",
      "32840 &Execute package", "32773 &Sourcecheck", "32843 &Insert a new package body\tAlt+i",
      "32844 &Alter package body\tAlt+a", "32845 &Drop package body\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32856 &Compile package body",
      "1182 Compile package body and &dependencies (grayed)", "32840 &Execute package", "32773 &Sourcecheck",
      "32843 &Insert a new package body\tAlt+i", "32844 &Alter package body\tAlt+a",
      "32845 &Drop package body\tAlt+d"},
     {32773, 32840, 32843, 32844, 32845, 32846, 32856},
     1033},
    {"ATreeOraclePackageProcedure",
     173,
     {"APP", "INIT", "", "K"},
     "APP",
     "INIT",
     1527,
     1,
     1,
     {"32773 &Sourcecheck"},
     {"32773 &Sourcecheck"},
     {32773},
     1024},
    {"ATreeOraclePackageFunction",
     172,
     {"APP", "CALC", "2", "K"},
     "APP",
     "CALC",
     141,
     2,
     1,
     {"32773 &Sourcecheck"},
     {"32773 &Sourcecheck"},
     {32773},
     1024},
    {"ATreeOraclePackageBodyPackage",
     175,
     {"APP", "K"},
     "APP",
     "K",
     143,
     3,
     1,
     {},
     {},
     {32773},
     1024,
     "Spec"},
    {"ATreeOraclePackagePackageBody",
     174,
     {"APP", "K"},
     "APP",
     "K",
     144,
     4,
     1,
     {},
     {},
     {32773},
     1024,
     "Body"},
    // Object types and their parts.
    {"ATreeOracleTypeBody",
     166,
     {"APP", "T", "TRUE"},
     "APP",
     "T",
     189,
     35,
     1,
     {"32846 E&xtract objects", "32856 &Compile type body", "1182 Compile type body and &dependencies",
      "32843 &Insert a new type body\tAlt+i", "32844 &Alter type body\tAlt+a",
      "32845 &Drop type body\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32856 &Compile type body",
      "1182 Compile type body and &dependencies (grayed)", "32843 &Insert a new type body\tAlt+i",
      "32844 &Alter type body\tAlt+a", "32845 &Drop type body\tAlt+d"},
     {32843, 32844, 32845, 32846, 32856},
     1033},
    // Read from a project of an older program: no method number. Without parameters or result.
    {"ATreeOracleTypeMethod",
     164,
     {"APP", "GET_NAME", "T", "1"},
     "APP",
     "GET_NAME",
     141,
     2,
     0,
     {},
     {},
     {},
     1024},
    {"ATreeOracleTypeAttribute", 163, {"APP", "NAME"}, "APP", "NAME", 162, 18, 0, {}, {}, {}, 1024},
    {"ATreeOracleTypeArgument",
     165,
     {"APP", "P_NAME", "FALSE"},
     "APP",
     "P_NAME",
     232,
     51,
     0,
     {},
     {},
     {},
     1024},
    {"ATreeOracleObjectTable",
     137,
     {"APP", "OT"},
     "APP",
     "OT",
     190,
     36,
     1,
     {"32846 E&xtract objects"},
     {"32846 E&xtract objects (grayed)"},
     {32846},
     1024},
    {"ATreeOracleCollectionTypeTable",
     169,
     {"APP", "AMOUNTS", "", "NUMBER"},
     "APP",
     "AMOUNTS",
     255,
     60,
     1,
     {"32846 E&xtract objects", "32843 &Insert a new collection type\tAlt+i",
      "32844 &Alter collection type\tAlt+a", "32845 &Drop collection type\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new collection type\tAlt+i",
      "32844 &Alter collection type\tAlt+a", "32845 &Drop collection type\tAlt+d"},
     {32843, 32844, 32845, 32846},
     1025},
    {"ATreeOracleCollectionTypeVArray",
     170,
     {"APP", "LIST"},
     "APP",
     "LIST",
     256,
     61,
     0,
     {"32846 E&xtract objects", "32843 &Insert a new collection type\tAlt+i",
      "32844 &Alter collection type\tAlt+a", "32845 &Drop collection type\tAlt+d"},
     {"32846 E&xtract objects (grayed)", "32843 &Insert a new collection type\tAlt+i",
      "32844 &Alter collection type\tAlt+a", "32845 &Drop collection type\tAlt+d"},
     {32843, 32844, 32845, 32846},
     1025},
};

// Takes the tree from the fixture and the row from WithParamInterface. Each row runs as a test of
// its own with a new fixture, so changes one class makes to settings, focus or project do not
// reach the next row.
class OracleClassFactsTest : public OracleObjectNodeTest, public ::testing::WithParamInterface<ClassFacts>
{
};
} // namespace

TEST_P(OracleClassFactsTest, FollowsThePatternWithItsFacts)
{
    // The checks below run on one node and build on each other: identity first, then insertion,
    // child check, menu, focus and clone. Label, image, menu and focus need the node in the tree,
    // and the clone needs the connection that the menu check takes away and gives back.
    const ClassFacts& facts = GetParam();
    // Made by its class name as the project reader makes it, with the saved parameters.
    CRuntimeClass* pClass = nullptr;
    // A class that is not registered ends the test here, before the null class pointer could be
    // used to create the object.
    ASSERT_TRUE(AClassRegistrar::LookupNodeClass(facts.pszClass, pClass));
    // The cast gives null for an object that is no Oracle element, so the next line checks both
    // that something was made and that it belongs to the Oracle tree.
    auto* pNode = dynamic_cast<ATreeOracleElement*>(pClass->CreateObject());
    ASSERT_NE(pNode, nullptr);
    CStringArray parameters;
    for (const char* pszParameter : facts.parameters)
        parameters.Add(pszParameter);
    // The node comes from CreateObject without owner or name; this call supplies them. It has to
    // come before the schema and name checks and before the insertion. For the package procedure
    // {"APP", "INIT", "", "K"} it must yield the schema APP and the name INIT, with the empty
    // third value keeping its place.
    pNode->InitializeClass(&parameters);
    EXPECT_EQ(pNode->GetClassName(), facts.pszClass);
    EXPECT_EQ(pNode->GetElementType(), facts.nElementType);
    EXPECT_EQ(pNode->GetMultiSelectCommands(), facts.nMask);
    EXPECT_EQ(pNode->GetSchema(), facts.pszSchema);
    EXPECT_EQ(pNode->GetObjectName(), facts.pszObjectName);
    // All values handed over must be kept, the empty ones too, or a project written again would
    // hold fewer of them than it was read with. Only the number is compared here.
    ASSERT_EQ(pNode->GetStoredParameters().GetSize(), static_cast<INT_PTR>(facts.parameters.size()));

    // Label and images; the child check and its placeholder.
    pNode->SetName("LABEL");
    // Every class is put below the sequence folder, whatever its usual parent. What the test looks
    // at therefore has to come from the node itself, not from the folder that would normally
    // create it.
    ASSERT_NE(Insert(pNode, pFolder), nullptr);
    // The node was named LABEL just before, so another text shows that the class sets its own.
    // Only the two rows with "Spec" and "Body" expect that.
    EXPECT_EQ(Label(pNode), facts.pszLabel);
    EXPECT_EQ(pNode->GetIconId(), facts.nIconId);
    EXPECT_EQ(Image(pNode), facts.nImage);
    EXPECT_EQ(pNode->checkChild(), facts.nChildCheck);
    // Insert has made the placeholder by now or left it out. This is looked at before the setting
    // is changed and before anything could expand the node.
    EXPECT_EQ(pNode->HasDummyElement(), facts.nChildCheck != 0);
    // With the check switched off the answer is -1 for every class, including those whose row says
    // 0. So -1 means not checked and must not be taken for no children.
    Settings().m_sCheckChild = "0";
    EXPECT_EQ(pNode->checkChild(), -1);
    WorkBar()->SetLoadingProject(TRUE);
    // The setting goes back to "1" while the loading flag is on, so the next -1 can come only from
    // the flag. Both are back to normal before the menu is opened.
    Settings().m_sCheckChild = "1";
    EXPECT_EQ(pNode->checkChild(), -1) << "while a project is read";
    WorkBar()->SetLoadingProject(FALSE);

    // Menu with and without a connection.
    EXPECT_EQ(OwnMenu(pNode), facts.menu);
    // Kept aside because the node forgets it on the next line. Focus and Clone below use the node
    // with its connection again, so the pointer must be set back before them.
    AConnection* pConnection = pNode->GetConnection();
    pNode->SetConnection(nullptr);
    EXPECT_EQ(OwnMenu(pNode), facts.grayed);
    pNode->SetConnection(pConnection);

    // Focus: the Oracle commands, Debugger and Profiler, the class's own; nothing else of the
    // object commands.
    Focus(pNode);
    // These three are expected for every class and are therefore not in the rows. The row's own
    // commands are added to them to form the full expected set.
    std::vector<UINT> enabled = {32848, 32910, 32909};
    enabled.insert(enabled.end(), facts.focus.begin(), facts.focus.end());
    // Checked in both directions: a listed command must be enabled, and one of these twelve that
    // is not listed must be disabled. For a table seven are expected on and 32856, 32773, 32938,
    // 32939 and 32840 off. Commands outside this list are not looked at, so a new one in a row's
    // focus has to be added here too.
    for (UINT nCommand :
         {32843u, 32844u, 32845u, 32846u, 32856u, 32773u, 32910u, 32909u, 32848u, 32938u, 32939u, 32840u})
        EXPECT_EQ(Main()->IsCommandEnabled(nCommand),
                  std::find(enabled.begin(), enabled.end(), nCommand) != enabled.end())
            << nCommand;

    // Clone: the same class and parameters, marked, named with the item's text.
    Tree()->SetItemText(pNode->GetTreeItem(), "LABEL [3]");
    ATreeElement* pClone = pNode->Clone(WorkBar()->GetProjectElement(), pConnection);
    ASSERT_NE(pClone, nullptr);
    // Clone has already given the new node its tree item, but the work bar learns of the node only
    // through this call.
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_EQ(pClone->GetClassName(), facts.pszClass);
    EXPECT_TRUE(pClone->IsClone());
    // The clone keeps the commands of its class and gains the one for removal from the project.
    // With the sequence's 1025 the expected value is 1025 with that single bit set in addition.
    EXPECT_EQ(pClone->GetMultiSelectCommands(), facts.nMask | ATreeElement::kMultiRemoveFromProject);
    EXPECT_EQ(pClone->GetConnection(), pConnection);
    EXPECT_EQ(pClone->GetName(), "LABEL [3]");
    EXPECT_EQ(pClone->GetSchema(), facts.pszSchema);
    EXPECT_EQ(pClone->GetObjectName(), facts.pszObjectName);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// The last argument names each case after its class, so a failure or a test filter shows the class
// instead of a running number. GoogleTest refuses duplicate names, so a class can have only one
// row.
INSTANTIATE_TEST_SUITE_P(OracleObjectClasses, OracleClassFactsTest, ::testing::ValuesIn(kClassFacts),
                         [](const ::testing::TestParamInfo<ClassFacts>& info)
                         { return info.param.pszClass; });

// ---- The sequence node ----

TEST_F(OracleObjectNodeTest, SequenceExpandsIntoItsGrantsAndDependentsOnce)
{
    ATreeOracleSequence* pSequence = AddSequence("SEQ1");
    ASSERT_NE(pSequence, nullptr);
    // Cleared after the node is inserted, so that statements sent while the tree was built do not
    // count against the expansion.
    standIn.ClearRecord();
    Expand(pSequence);
    // The second call stands for opening the node again. If it made the folders once more, the
    // list of classes below would hold four entries instead of two.
    pSequence->OnExpanding();
    EXPECT_TRUE(OwnStatements().empty()) << "the folders are made without a statement of the node's own";
    std::vector<std::string> classes;
    for (ATreeElement* pChild : Children(pSequence))
    {
        classes.emplace_back(pChild->GetClassName().GetString());
        // Both folders must carry the owner and name of the sequence, as these are all that tells
        // them whose grants and dependents to read.
        EXPECT_EQ(pChild->GetSchema(), "APP");
        EXPECT_EQ(pChild->GetObjectName(), "SEQ1");
    }
    EXPECT_EQ(classes,
              (std::vector<std::string>{"ATreeOracleGrantMadeRoot", "ATreeOracleDependentObjectsRoot"}));
    // The connected user (SCOTT) is not the owner: the grants received.
    EXPECT_EQ(ChildTexts(pSequence), (std::vector<std::string>{"Grants Received", "Dependent Objects"}));
    EXPECT_FALSE(pSequence->HasDummyElement());

    // While a project is read nothing is made, and the node counts as loaded.
    ATreeOracleSequence* pRead = AddSequence("SEQ2");
    ASSERT_NE(pRead, nullptr);
    // Switched on only after the node is inserted, so the node is an ordinary one with its
    // placeholder and just the expansion runs under the flag. It is switched off before the
    // checks, so that they see the work bar in its normal state.
    WorkBar()->SetLoadingProject(TRUE);
    pRead->OnExpanding();
    WorkBar()->SetLoadingProject(FALSE);
    EXPECT_TRUE(Children(pRead).empty());
    EXPECT_TRUE(pRead->GetChildrenLoaded());
}

TEST_F(OracleObjectNodeTest, DropQuotesTheNamesTheServerNeedsAndReportsThemAsStored)
{
    struct Case
    {
        // The name as the dictionary stores it, without quotes. The statement expects quotes only
        // around a name that needs them, while the message expects the name just as it stands
        // here.
        const char* pszName;
        const char* pszStatement;
        const char* pszMessage;
    };
    // SEQ1 can stand bare, as Oracle reads unquoted names in upper case. "seq 1" has small letters
    // and a space, so it is quoted in the statement; the owner APP stays bare in every case.
    const Case cases[] = {
        {"SEQ1", "DROP SEQUENCE APP.SEQ1", "Sequence APP.SEQ1 has been dropped"},
        {"seq 1", "DROP SEQUENCE APP.\"seq 1\"", "Sequence APP.seq 1 has been dropped"},
        // Bare, the rest of the name would be a comment and another sequence would go.
        {"X--Y", "DROP SEQUENCE APP.\"X--Y\"", "Sequence APP.X--Y has been dropped"},
    };
    for (const Case& c : cases)
    {
        ATreeOracleSequence* pSequence = AddSequence(c.pszName);
        ASSERT_NE(pSequence, nullptr);
        standIn.ClearRecord();
        EXPECT_TRUE(pSequence->OnDropObject()) << c.pszName;
        // The whole list is compared, so a drop that sent a second statement, or the same one
        // twice, would fail too.
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{c.pszStatement}));
        // The output keeps the lines of the earlier cases. The search still proves the right
        // thing, because the three messages differ from each other.
        EXPECT_NE(Output().Find(c.pszMessage), -1) << Output();
        // The direct call of OnDropObject leaves the node in the tree, so the test takes it off
        // itself and the next case starts with an empty folder.
        WorkBar()->RemoveElement(pSequence, TRUE, FALSE);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleObjectNodeTest, ARefusedDropWritesOnlyTheServersTextKeepsTheNodeAndRecountsTheParent)
{
    // Under a counted folder, so that the recount shows.
    AddTables("APP", 1);
    // The folder has to be made after the first AddTables, so that its label shows a count taken
    // before the drop. The second AddTables then changes the dictionary behind the folder's back.
    const CString owner = "APP";
    ATreeOracleTableRoot* pTables = Insert(new ATreeOracleTableRoot(&owner), pSchema);
    ASSERT_NE(pTables, nullptr);
    EXPECT_EQ(Label(pTables), "Tables [1]");
    // A sequence does not belong below Tables, but the drop works on the parent the node has, and
    // this one shows a number that can be compared.
    ATreeOracleSequence* pSequence = AddSequence("SEQ1", pTables);
    ASSERT_NE(pSequence, nullptr);
    AddTables("APP", 2);
    Script("statement DROP SEQUENCE*\nerror 2289 ORA-02289: sequence does not exist\n");
    // The output so far is remembered so that only what this drop writes is examined. Mid then
    // cuts off that many characters, which also keeps the word "dropped" in earlier lines out of
    // the search.
    const CString before = Output();
    EXPECT_FALSE(pSequence->OnDropObject());
    const CString written = Output().Mid(before.GetLength());
    EXPECT_NE(written.Find("ORA-02289: sequence does not exist"), -1) << written;
    EXPECT_EQ(written.Find("dropped"), -1) << written;
    EXPECT_NE(WorkBar()->FindElement(pSequence), nullptr);
    // The label went from 1 to 3 without anybody refreshing the folder, so the refused drop itself
    // must have counted again. Had it skipped the recount, the label would still read "Tables
    // [1]".
    EXPECT_EQ(Label(pTables), "Tables [3]") << "the parent is recounted all the same";
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleObjectNodeTest, DropObjectOfTheMainFrameAsksAndTakesTheDroppedNodeOffTheWorkBar)
{
    ATreeOracleSequence* pSequence = AddSequence("SEQ1");
    ASSERT_NE(pSequence, nullptr);
    // The main frame's command works on the selected item, so the selection decides which object
    // is dropped.
    Tree()->SelectItem(pSequence->GetTreeItem());
    std::vector<std::string> questions;
    // The hook answers Yes to every box and notes its text, so that the command runs through
    // without a user. It holds a reference to the local list and therefore has to be taken off
    // before the list goes out of scope.
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return IDYES;
        });
    // The command is enabled by hand, so that this test does not depend on the focus handling that
    // otherwise does it. SendMessage returns when the handler is done, so the result can be
    // checked straight after it.
    Main()->SetCommandEnabled(32845, TRUE);
    Main()->SendMessage(WM_COMMAND, 32845);
    AfxSetMessageBoxHook({});
    EXPECT_EQ(questions, (std::vector<std::string>{"Would you like to drop the object APP.SEQ1 ?"}));
    // From here on the pointer serves only as a key for the lookup. The node has left the work
    // bar, so nothing may be read through it.
    EXPECT_EQ(WorkBar()->FindElement(pSequence), nullptr);
    EXPECT_TRUE(Children(pFolder).empty());
}

// A sequence dragged onto the project made a clone whose Drop object asked to drop APP.SEQ1 and
// sent DROP SEQUENCE: the clone leaves the project, the sequence stays.
TEST_F(OracleObjectNodeTest, DroppingOrRemovingAClonesLeavesTheSequenceOnTheServer)
{
    ATreeOracleSequence* pSequence = AddSequence("SEQ1");
    ASSERT_NE(pSequence, nullptr);
    std::vector<std::string> questions;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return IDYES;
        });
    // Runs once with Drop object and once with the removal from the project. For a clone both must
    // ask the same question and send nothing. Each pass drags the sequence anew, because the pass
    // before has removed its clone.
    for (UINT nCommand : {32845u, 32925u})
    {
        Tree()->DropItem(pSequence->GetTreeItem(), WorkBar()->GetProjectElement()->GetTreeItem());
        // After the drop the new clone is the selected item, and that is how the test gets hold of
        // it. The command sent below works on the same selection.
        ATreeElement* pClone = WorkBar()->GetElement(Tree()->GetSelectedItem());
        // Must be an ASSERT: if the sequence itself were still selected, the Yes of the hook would
        // let the command go on with it.
        ASSERT_TRUE(pClone && pClone->IsClone() && pClone->GetClassName() == "ATreeOracleSequence");
        // Emptied after the drag, together with the record, so that only questions and statements
        // of the command itself are compared.
        questions.clear();
        standIn.ClearRecord();
        Main()->SetCommandEnabled(nCommand, TRUE);
        Main()->SendMessage(WM_COMMAND, nCommand);
        EXPECT_EQ(questions, (std::vector<std::string>{
                                 "Are you sure that you want to remove the clone object from the project ?"}))
            << nCommand;
        // The first statement is read only when the check fails, as GoogleTest evaluates the
        // streamed text only then. The list is not empty in that case, so the index is valid.
        EXPECT_TRUE(standIn.Statements().empty()) << nCommand << ": " << standIn.Statements()[0];
        EXPECT_EQ(WorkBar()->FindElement(pClone), nullptr) << nCommand;
        // The lookup must return the very node that was dragged, which shows that the command took
        // off the clone and not the sequence it was made from.
        EXPECT_EQ(WorkBar()->FindElement(pSequence), pSequence) << nCommand;
    }
    AfxSetMessageBoxHook({});
}

TEST_F(OracleObjectNodeTest, DoubleClickExpandsWithExpandOnDoubleClickElseOpensTheForm)
{
    ATreeOracleSequence* pSequence = AddSequence("SEQ1");
    ASSERT_NE(pSequence, nullptr);
    {
        // The block ends this observer before the loop makes observers of its own, so each one
        // sees only the openings of its own double click.
        ObservedForms forms;
        pSequence->OnDblclk();
        EXPECT_TRUE(forms.Openings().empty());
        EXPECT_EQ(Children(pSequence).size(), 2u) << "expanded";
    }
    // Either condition alone must lead to the form. The first case leaves the setting at "1" and
    // switches on the loading flag, the second does the reverse, so neither can hide behind the
    // other.
    struct Case
    {
        const char* pszCase;
        const char* pszExpand;
        BOOL bLoading;
    };
    for (const Case& c :
         {Case{"while a project is read", "1", TRUE}, Case{"ExpandOnDoubleClick 0", "0", FALSE}})
    {
        ATreeOracleSequence* pOther = AddSequence("SEQ2");
        ASSERT_NE(pOther, nullptr);
        Settings().m_sExpandOnDoubleClick = c.pszExpand;
        // Set to the opposite of what is expected, so that the TRUE found afterwards must come
        // from the double click.
        m_pApp->SetAlterMode(FALSE);
        ObservedForms forms;
        WorkBar()->SetLoadingProject(c.bLoading);
        pOther->OnDblclk();
        // Switched off before the checks and before RemoveElement, so that only OnDblclk runs as
        // if a project were being read.
        WorkBar()->SetLoadingProject(FALSE);
        // Exactly one opening, for this node. The last value is the alter mode, so a double click
        // opens the sequence for altering and not for a new one.
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{11, pOther, FALSE, TRUE}})) << c.pszCase;
        EXPECT_TRUE(m_pApp->GetAlterMode()) << c.pszCase;
        EXPECT_TRUE(pOther->IsDoubleClicked()) << c.pszCase;
        EXPECT_TRUE(Children(pOther).empty()) << c.pszCase;
        // Taken off so that the second case can add SEQ2 again without a second node of that name
        // in the folder.
        WorkBar()->RemoveElement(pOther, TRUE, FALSE);
    }
}

TEST_F(OracleObjectNodeTest, AlterAndNewHandNodeAndModeToTheSequenceForm)
{
    ATreeOracleSequence* pSequence = AddSequence("SEQ1");
    ASSERT_NE(pSequence, nullptr);
    Tree()->SelectItem(pSequence->GetTreeItem());
    struct Case
    {
        // Both commands open the same form for the same node; bAlter is the only difference. The
        // last value of the opening and the application's alter mode must both match it.
        UINT nCommand;
        BOOL bAlter;
    };
    for (const Case& c : {Case{32844, TRUE}, Case{32843, FALSE}})
    {
        // Starts each pass in the wrong mode, so that a command that forgot to set the mode would
        // be noticed. The form element is cleared for the same reason.
        m_pApp->SetAlterMode(!c.bAlter);
        m_pApp->SetFormElement(nullptr, TRUE);
        // Made with true, unlike in the double-click test, because this test goes on to look for
        // the window that was opened.
        ObservedForms forms(true);
        // Remembered so that the new window can be told from one that was active before. Without
        // the comparison below, a form that did not open could go unnoticed behind an older
        // window.
        CMDIChildWnd* pBefore = Main()->MDIGetActive();
        Main()->SetCommandEnabled(c.nCommand, TRUE);
        Main()->SendMessage(WM_COMMAND, c.nCommand);
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{11, pSequence, FALSE, c.bAlter}}))
            << c.nCommand;
        EXPECT_EQ(m_pApp->GetAlterMode(), c.bAlter);
        CMDIChildWnd* pChild = Main()->MDIGetActive();
        ASSERT_NE(pChild, pBefore) << FirstBox();
        EXPECT_NE(dynamic_cast<AOracleSequenceDlg*>(pChild->GetActiveView()), nullptr);
        // Closed at the end of the pass, so that the window of Alter is not the active one when
        // the pass for New looks for its own.
        pChild->SendMessage(WM_CLOSE);
    }
}

TEST_F(OracleObjectNodeTest, ExtractAddsOneSequenceGenerator)
{
    ATreeOracleSequence* pSequence = AddSequence("SEQ1");
    ASSERT_NE(pSequence, nullptr);
    // The list belongs to the application and not to the node, so it is emptied before the call to
    // make the count of 1 meaningful and again at the end.
    AExtractList* pList = m_pApp->GetExtractList();
    pList->RemoveAll();
    standIn.ClearRecord();
    EXPECT_TRUE(pSequence->OnExtractObject());
    // An ASSERT, because the next line takes the first entry and needs it to be there.
    ASSERT_EQ(pList->GetCount(), 1);
    ADDLGenerator* pGenerator = pList->GetAt(0);
    // The generator is told the kind by the element type of the node, the same 123 as in the
    // sequence's row of the class facts.
    EXPECT_EQ(pGenerator->GetObjectKind(), 123);
    EXPECT_EQ(*pGenerator->GetOwner(), "APP");
    EXPECT_EQ(*pGenerator->GetName(), "SEQ1");
    EXPECT_EQ(pGenerator->GetConnection(), pSequence->GetConnection());
    EXPECT_TRUE(standIn.Statements().empty()) << "the script is read when it is written";
    pList->RemoveAll();
}

TEST_F(OracleObjectNodeTest, ASequenceIsReadBackFromAProjectFile)
{
    Expand(pRoot);
    // Marks the three parents as loaded, so that they count as filled with what the test put below
    // them and are not read from the dictionary again.
    pRoot->SetChildrenLoaded(TRUE);
    pSchema->SetChildrenLoaded(TRUE);
    pFolder->SetChildrenLoaded(TRUE);
    // The name with a small letter and a space must come back without quotes, since quoting
    // belongs to the statement and not to the stored name. The pointer is not kept, as the restart
    // ends the node's life.
    ASSERT_NE(AddSequence("seq 1"), nullptr);
    // The program ends the orderly way and starts again.
    const std::string project = SaveAndRestart("oracle-sequence");
    // An empty path means that saving or restarting did not work, and opening it would only hide
    // the cause behind a second error.
    ASSERT_FALSE(project.empty());
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();

    // The nodes of the opened project are new objects, so the sequence is searched in the work
    // bar's list by its class. One sequence was saved, so the loop can find at most that one; null
    // means that it was not read back.
    ATreeOracleSequence* pRead = nullptr;
    for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
        if (auto* pSequence = dynamic_cast<ATreeOracleSequence*>(pEntry->m_pElement))
            pRead = pSequence;
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetSchema(), "APP");
    EXPECT_EQ(pRead->GetObjectName(), "seq 1");
    EXPECT_EQ(Label(pRead), "seq 1");
    EXPECT_EQ(pRead->GetElementType(), 123);
    EXPECT_EQ(Image(pRead), 14);
    // The file brings back the node; this shows that opening the project also gave it a
    // connection, which the expansion below relies on.
    EXPECT_NE(pRead->GetConnection(), nullptr);
    EXPECT_TRUE(pRead->HasDummyElement()) << "not checked while the project was read: expandable";
    // The placeholder stands for children never looked for while reading. Expanding after the load
    // must therefore make the two folders, as for a node that was just created.
    Expand(pRead);
    EXPECT_EQ(Children(pRead).size(), 2u);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
