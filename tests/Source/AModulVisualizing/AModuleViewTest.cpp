// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the dependency graph's walk over the stand-in OCI's dictionary (public_dependency and
// all_objects): the kinds' texts and modules, ids in walk order with their children and parents (a
// reference of another kind takes an id but makes no module, an object reached twice is shown
// twice), a package body told apart from its package by the type, a dependency cycle that ends,
// a trigger root and an object that is not found that show nothing, and one dependency cursor
// open at a time however deep the walk goes.
#include "AModulVisualizing/AModuleView.h"

#include "AModulVisualizing/AModule.h"
#include "AModulVisualizing/AModuleList.h"
#include "AModulVisualizing/APackageBodyModule.h"
#include "AModulVisualizing/ATableModule.h"
#include "OracleConnectedTest.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
class AModuleViewTest : public OracleConnectedTest
{
protected:
    void SetUp() override
    {
        OracleConnectedTest::SetUp();
        if (HasFatalFailure())
            return;
        view.reset(static_cast<AModuleView*>(RUNTIME_CLASS(AModuleView)->CreateObject()));
    }
    void TearDown() override
    {
        view.reset();
        OracleConnectedTest::TearDown();
    }
    // An object of the schema APP with its id.
    void Object(int nId, const char* pszName, const char* pszType)
    {
        Sql(("INSERT INTO sys.all_objects(owner, object_name, object_type, object_id, status) VALUES ('APP', "
             "'" +
             std::string(pszName) + "', '" + pszType + "', " + std::to_string(nId) + ", 'VALID')")
                .c_str());
    }
    // The references of an object, in the order the walk fetches them (the stand-in hands out the
    // rows of a query without ORDER BY last inserted first).
    void References(int nId, const std::vector<int>& referenced)
    {
        for (size_t i = referenced.size(); i-- > 0;)
            Sql(("INSERT INTO sys.public_dependency(object_id, referenced_object_id) VALUES (" +
                 std::to_string(nId) + ", " + std::to_string(referenced[i]) + ")")
                    .c_str());
    }
    // One line per module: "id name parents -> children".
    std::vector<std::string> Walk(const char* pszName, const char* pszType, int* pNext = nullptr)
    {
        list.RemoveAllModules();
        const int nNext = view->CollectDependencies(connection.get(), &list, "APP", pszName, pszType, 1, 0);
        if (pNext)
            *pNext = nNext;
        std::vector<std::string> lines;
        for (AModule* pModule : list.GetModules())
        {
            std::string line = std::to_string(pModule->m_nId) + " " + pModule->m_strName.GetString();
            for (INT_PTR i = 0; i < pModule->m_arrParents.GetSize(); ++i)
                line += " ^" + std::to_string(pModule->m_arrParents[i]);
            line += " ->";
            for (INT_PTR i = 0; i < pModule->m_arrChildren.GetSize(); ++i)
                line += " " + std::to_string(pModule->m_arrChildren[i]);
            lines.push_back(line);
        }
        return lines;
    }

    std::unique_ptr<AModuleView> view;
    AModuleList list;
};
} // namespace

TEST_F(AModuleViewTest, KindTextsAndModules)
{
    const std::vector<std::pair<int, const char*>> kinds = {
        {105, "FUNCTION"}, {114, "PACKAGE"}, {115, "PACKAGE BODY"}, {118, "PROCEDURE"}, {123, "SEQUENCE"},
        {128, "TABLE"},    {135, "VIEW"},    {130, "UNKNOWN"},      {0, "UNKNOWN"}};
    const UINT pictures[] = {5330, 5334, 5335, 5331, 5336, 5332, 5333};
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        EXPECT_STREQ(AModuleView::ObjectKindText(kinds[i].first), kinds[i].second) << kinds[i].first;
        std::unique_ptr<AModule> pModule(AModuleView::NewModuleOfKind(kinds[i].second));
        EXPECT_EQ(AModuleView::IsGraphKind(kinds[i].first), pModule != nullptr) << kinds[i].second;
        if (!pModule)
            continue;
        EXPECT_EQ(pModule->m_nPicture, pictures[i]) << kinds[i].second;
        EXPECT_EQ(pModule->m_nHoverPicture, pictures[i]);
        EXPECT_EQ(pModule->m_nSelectedPicture, pictures[i]);
        EXPECT_EQ(pModule->m_bSelected, 1) << "the kinds start selected";
        EXPECT_EQ(pModule->m_bSelectable, 1);
        EXPECT_EQ(pModule->m_bChanged, 1);
        EXPECT_EQ(pModule->m_bHover, 0);
    }
    for (const char* other : {"SYNONYM", "TYPE", "JAVA CLASS", "table", ""})
        EXPECT_EQ(std::unique_ptr<AModule>(AModuleView::NewModuleOfKind(other)), nullptr) << other;
    const AModule bare;
    EXPECT_EQ(bare.m_bSelected, 0);
    EXPECT_EQ(bare.m_bSelectable, 0);
    EXPECT_EQ(bare.m_nPicture, 0u);
}

TEST_F(AModuleViewTest, IdsChildrenAndParentsInWalkOrder)
{
    // P uses the table T, the synonym S and the package K, which uses T as well.
    Object(101, "P", "PROCEDURE");
    Object(201, "T", "TABLE");
    Object(301, "S", "SYNONYM");
    Object(401, "K", "PACKAGE");
    References(101, {201, 301, 401});
    References(401, {201});
    int nNext = 0;
    EXPECT_EQ(Walk("P", "PROCEDURE", &nNext),
              (std::vector<std::string>{"1 P -> 2 3 4", "2 T ^1 ->", "4 K ^1 -> 5", "5 T ^4 ->"}))
        << "the synonym takes id 3 and makes no module; T is shown twice";
    EXPECT_EQ(nNext, 6);
    const std::vector<AModule*> modules = list.GetModules();
    EXPECT_NE(dynamic_cast<ATableModule*>(modules[1]), nullptr);
    EXPECT_STREQ(modules[1]->m_strSecondName, "T");

    // A table that references nothing is one module.
    EXPECT_EQ(Walk("T", "TABLE"), (std::vector<std::string>{"1 T ->"}));
}

TEST_F(AModuleViewTest, APackageBodyIsToldApartFromItsPackage)
{
    Object(501, "PK", "PACKAGE BODY");
    Object(502, "PK", "PACKAGE");
    Object(503, "X", "TABLE");
    Object(504, "Y", "TABLE");
    References(501, {502, 503});
    References(502, {504});
    EXPECT_EQ(Walk("PK", "PACKAGE BODY"),
              (std::vector<std::string>{"1 PK -> 2 4", "2 PK ^1 -> 3", "3 Y ^2 ->", "4 X ^1 ->"}));
    EXPECT_NE(dynamic_cast<APackageBodyModule*>(list.GetModules()[0]), nullptr);
    EXPECT_EQ(Walk("PK", "PACKAGE"), (std::vector<std::string>{"1 PK -> 2", "2 Y ^1 ->"}));
}

// Symptom: a cycle of dependencies recursed without end.
TEST_F(AModuleViewTest, ACycleEndsAtTheObjectAlreadyOnThePath)
{
    Object(601, "V1", "VIEW");
    Object(602, "V2", "VIEW");
    Object(603, "F", "FUNCTION");
    References(601, {602});
    References(602, {601, 603});
    References(603, {603}); // a function calling itself
    EXPECT_EQ(Walk("V1", "VIEW"), (std::vector<std::string>{"1 V1 -> 2", "2 V2 ^1 -> 3 4", "3 V1 ^2 ->",
                                                            "4 F ^2 -> 5", "5 F ^4 ->"}));
}

TEST_F(AModuleViewTest, ATriggerRootOrAnObjectNotFoundShowsNothing)
{
    Object(701, "TRG", "TRIGGER");
    Object(702, "T", "TABLE");
    References(701, {702});
    int nNext = 0;
    EXPECT_TRUE(Walk("TRG", AModuleView::ObjectKindText(130), &nNext).empty());
    EXPECT_EQ(nNext, 2);
    EXPECT_TRUE(Walk("NOSUCH", "PROCEDURE", &nNext).empty()) << "the statement without an id fails";
    EXPECT_EQ(nNext, 2);
    EXPECT_EQ(view->CollectDependencies(nullptr, &list, "APP", "T", "TABLE", 7, 0), 8) << "no connection";
}

// Symptom: every level kept its cursor open while the levels below it were walked.
TEST_F(AModuleViewTest, OneDependencyCursorIsOpenAtATime)
{
    const std::vector<std::pair<int, const char*>> chain = {
        {801, "A"}, {802, "B"}, {803, "C"}, {804, "D"}, {805, "E"}};
    for (const auto& [nId, pszName] : chain)
        Object(nId, pszName, "PROCEDURE");
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        References(chain[i].first, {chain[i + 1].first});
    standIn.ClearRecord();
    EXPECT_EQ(Walk("A", "PROCEDURE").size(), 5u);
    int nOpen = 0;
    int nMost = 0;
    for (const CString& line : standIn.Record())
    {
        if (line == "OCIHandleAlloc 4")
            nMost = std::max(nMost, ++nOpen);
        else if (line == "OCIHandleFree 4")
            --nOpen;
    }
    EXPECT_EQ(nMost, 1) << "statement handles open at once";
    EXPECT_EQ(nOpen, 0);
}
