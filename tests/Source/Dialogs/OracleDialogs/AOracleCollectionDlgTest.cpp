// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle collection type form: the CREATE OR REPLACE TYPE texts of VARRAY and nested
// table types (the size, REF, element type and precision rules), which built-in types take a
// length and a scale, and the form against the stand-in OCI: the create-mode start, the scalar and
// object type lists with the REF box, Length and Scale following the type, and a scalar VARRAY
// loaded and re-created with the same text.
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"
#include "Dialogs/OracleDialogs/AOracleCollectionSql.h"

#include "OracleFormTest.h"

namespace
{
using Dlg = AOracleCollectionDlg;
using Sql = AOracleCollectionSql;

// The base record of the cases below: a VARRAY of 50 NUMBER(10,2). Each variant changes just the
// fields its case is about.
Sql::Values Varray()
{
    Sql::Values values;
    values.schema = "APP";
    values.varray = "PRICES";
    values.nestedTable = "<none>";
    values.size = "50";
    // The marker in place of a schema says that the element is a built-in type, so NUMBER is
    // written without a schema, whereas ADDRESS_T of schema APP becomes APP.ADDRESS_T.
    values.typeSchema = Dlg::kScalarMarker;
    values.datatype = "NUMBER";
    values.length = "10";
    values.scale = "2";
    return values;
}
} // namespace

TEST(AOracleCollectionDlgStatementsTest, VarrayAndNestedTableTextsFollowTheirRules)
{
    Sql::Values nested;
    nested.schema = "APP";
    nested.varray = "<none>";
    nested.nestedTable = "ADDR_TAB";
    nested.typeSchema = "APP";
    nested.datatype = "ADDRESS_T";
    nested.ref = TRUE;
    // A length of "0" means none, so the object type is written without parentheses.
    nested.length = nested.scale = "0";
    // Empty and zero differ for the size: empty is written as 1, "0" stays 0. For the length both
    // mean that nothing is written, and the scale goes with it: NUMBER(10,2) shrinks to NUMBER.
    Sql::Values emptySize = Varray();
    emptySize.size = "";
    Sql::Values zeroSize = Varray();
    zeroSize.size = "0";
    Sql::Values noLength = Varray();
    noLength.length = "0";
    Sql::Values emptyLength = Varray();
    emptyLength.length = "";
    Sql::Values noScale = Varray();
    noScale.scale = "0";
    Sql::Values noElement = Varray();
    noElement.typeSchema = "<none>";
    noElement.datatype = "";
    noElement.length = "";
    const struct
    {
        const char* id;
        Sql::Values values;
        const char* sql;
    } cases[] = {
        {"varray", Varray(), "CREATE OR REPLACE TYPE APP.PRICES  AS VARRAY (50) OF   NUMBER(10,2)"},
        {"nested", nested, "CREATE OR REPLACE TYPE APP.ADDR_TAB  AS TABLE OF  REF APP.ADDRESS_T"},
        {"empty size", emptySize, "CREATE OR REPLACE TYPE APP.PRICES  AS VARRAY (1) OF   NUMBER(10,2)"},
        {"size 0", zeroSize, "CREATE OR REPLACE TYPE APP.PRICES  AS VARRAY (0) OF   NUMBER(10,2)"},
        {"length 0", noLength, "CREATE OR REPLACE TYPE APP.PRICES  AS VARRAY (50) OF   NUMBER"},
        {"empty length", emptyLength, "CREATE OR REPLACE TYPE APP.PRICES  AS VARRAY (50) OF   NUMBER"},
        {"scale 0", noScale, "CREATE OR REPLACE TYPE APP.PRICES  AS VARRAY (50) OF   NUMBER(10)"},
        {"no element", noElement, "CREATE OR REPLACE TYPE APP.PRICES  AS VARRAY (50) OF   "},
    };
    // These texts are built without a connection, so no server or window is needed.
    for (const auto& c : cases)
        EXPECT_EQ(Sql::BuildCreateSQL(nullptr, c.values, " "), c.sql) << c.id;
    // The separator goes in at one place, between OF and the element type. With a blank as
    // separator that gives the three blanks of the one-line texts.
    EXPECT_EQ(Sql::BuildCreateSQL(nullptr, Varray(), "\r\n\t\t"),
              "CREATE OR REPLACE TYPE APP.PRICES  AS VARRAY (50) OF \r\n\t\t NUMBER(10,2)");
}

TEST(AOracleCollectionDlgStatementsTest, OnlyTheTypesOfTheListsTakeALengthAndAScale)
{
    // The names are compared exactly, so "number" in lower case takes neither. Each type here that
    // takes a scale also takes a length, while the reverse does not hold: CHAR and FLOAT have a
    // length alone.
    const struct
    {
        const char* type;
        BOOL bLength, bScale;
    } cases[] = {{"CHAR", TRUE, FALSE},      {"VARCHAR2", TRUE, FALSE}, {"RAW", TRUE, FALSE},
                 {"FLOAT", TRUE, FALSE},     {"NUMBER", TRUE, TRUE},    {"DECIMAL", TRUE, TRUE},
                 {"DATE", FALSE, FALSE},     {"INTEGER", FALSE, FALSE}, {"number", FALSE, FALSE},
                 {"ADDRESS_T", FALSE, FALSE}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Sql::TakesLength(c.type), c.bLength) << c.type;
        EXPECT_EQ(Sql::TakesScale(c.type), c.bScale) << c.type;
    }
}

namespace
{
class AOracleCollectionDlgTest : public OracleFormTest
{
protected:
    // As with the cluster form, a type to be loaded has to be in the dictionary before the call
    // with bAlter TRUE.
    Dlg* OpenCollection(BOOL bAlter, const CString& name = CString())
    {
        return Open<Dlg>(&CTarvikApp::OpenOracleCollectionTemplate, bAlter, name);
    }
    BOOL Enabled(Dlg* pForm, int nId) { return pForm->GetDlgItem(nId)->IsWindowEnabled(); }
};
} // namespace

TEST_F(AOracleCollectionDlgTest, TheTypeListsFollowTheDataTypeSchemaAndTheTypeItsLength)
{
    // Both HR names are entered as objects of type TYPE. The row in all_coll_types marks ADDRESSES
    // as a collection, which lets the form keep it out of the element types while ADDRESS_T stays
    // in.
    dictionary.AddObject("HR", "ADDRESS_T", "TYPE");
    Sql("INSERT INTO sys.all_coll_types(owner, type_name, coll_type, elem_type_owner, elem_type_name) VALUES "
        "('HR', 'ADDRESSES', 'TABLE', 'HR', 'ADDRESS_T')");
    dictionary.AddObject("HR", "ADDRESSES", "TYPE");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenCollection(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_SCHEMA)), "SCOTT");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_VARRAY)), "<none>");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_NESTED_TABLE)), "<none>");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TYPE_SCHEMA)), "<none>");
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_DATATYPE)), (std::vector<std::string>{"<none>"}));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_UPPER_BOUND)), "0");
    const std::vector<std::string> schemas = Items(pForm->GetDlgItem(Dlg::IDC_TYPE_SCHEMA));
    EXPECT_NE(std::find(schemas.begin(), schemas.end(), Dlg::kScalarMarker), schemas.end());

    // The marker fills the list with the 18 built-in types and chooses the first, CHAR. REF is
    // switched off, as a built-in type cannot be referred to.
    Choose(pForm, Dlg::IDC_TYPE_SCHEMA, Dlg::kScalarMarker);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_DATATYPE)), "CHAR");
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_DATATYPE)).size(), 18u);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_REF)));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_REF));
    // The order makes the boxes change both ways: Length and its spin button go on, off and on
    // again, and Scale goes on with NUMBER and off with DATE.
    const struct
    {
        const char* type;
        BOOL bLength, bScale;
    } types[] = {{"NUMBER", TRUE, TRUE}, {"DATE", FALSE, FALSE}, {"VARCHAR2", TRUE, FALSE}};
    for (const auto& t : types)
    {
        Choose(pForm, Dlg::IDC_DATATYPE, t.type);
        EXPECT_EQ(Enabled(pForm, Dlg::IDC_LENGTH), t.bLength) << t.type;
        EXPECT_EQ(Enabled(pForm, Dlg::IDC_LENGTH_SPIN), t.bLength) << t.type;
        EXPECT_EQ(Enabled(pForm, Dlg::IDC_SCALE), t.bScale) << t.type;
    }

    Choose(pForm, Dlg::IDC_TYPE_SCHEMA, "HR");
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_DATATYPE)), (std::vector<std::string>{"<none>", "ADDRESS_T"}))
        << "object types only, no collection type";
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_REF));
    Choose(pForm, Dlg::IDC_DATATYPE, "ADDRESS_T");
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_LENGTH));
    Choose(pForm, Dlg::IDC_TYPE_SCHEMA, "SCOTT");
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_DATATYPE)), (std::vector<std::string>{"<none>"}));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_REF)) << "no object type to refer to";
    // Without a schema there is nothing to choose from: the list is emptied and the box itself
    // disabled.
    Choose(pForm, Dlg::IDC_TYPE_SCHEMA, "<none>");
    EXPECT_TRUE(Items(pForm->GetDlgItem(Dlg::IDC_DATATYPE)).empty());
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_DATATYPE));

    // Typing a nested table name turns the VARRAY name and the size off.
    CWnd* pNested = pForm->GetDlgItem(Dlg::IDC_NESTED_TABLE);
    pNested->SetWindowText("ADDR_TAB");
    // Setting the text from code does not raise the edit notification that typing does, so the
    // test sends it to the form itself, with the control id and the code in one parameter and the
    // control's handle in the other.
    pForm->SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_NESTED_TABLE, CBN_EDITCHANGE),
                       reinterpret_cast<LPARAM>(pNested->GetSafeHwnd()));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_VARRAY));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_UPPER_BOUND));
}

TEST_F(AOracleCollectionDlgTest, AScalarVarrayLoadsAndIsReCreatedWithTheSameText)
{
    // elem_type_owner is NULL for a built-in element, which the form turns into the scalar marker.
    // 'VARYING ARRAY' puts the name in the VARRAY box, and upper_bound becomes the size.
    Sql("INSERT INTO sys.all_coll_types(owner, type_name, coll_type, upper_bound, elem_type_mod, "
        "elem_type_owner, "
        "elem_type_name, length, precision, scale) VALUES ('SCOTT', 'PRICES', 'VARYING ARRAY', 50, NULL, "
        "NULL, "
        "'NUMBER', 10, 10, 2)");
    Dlg* pForm = OpenCollection(TRUE, "PRICES");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_VARRAY)), "PRICES");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TYPE_SCHEMA)), Dlg::kScalarMarker);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_DATATYPE)), "NUMBER");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_UPPER_BOUND)), "50");
    // Both name boxes are locked for an existing type, but the element's length and scale stay
    // open.
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_VARRAY));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_NESTED_TABLE));
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_SCALE));
    // A collection type is changed by running CREATE OR REPLACE again, so the alter text is the
    // create text of the loaded form.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), pForm->GetCreateSQL(FALSE));
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0], "CREATE OR REPLACE TYPE SCOTT.PRICES  AS VARRAY (50) OF   NUMBER(10,2)");
    // The message says altered, although the statement was a CREATE OR REPLACE, because the form
    // holds an existing type.
    EXPECT_EQ(OutputLines().back(), "Collection Type SCOTT.PRICES has been altered.");
}
