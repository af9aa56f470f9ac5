// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Every node class of the Oracle tree, against the stand-in OCI in the started program: each of
// the 107 classes is made by its registered name, as the project reader makes it, and carries an
// element type of its own (together they fill 100 to 206); a project holding one node of each
// class, all below one connected root, is saved, the program restarts, and every node reads back
// with the class and the stored parameters it was saved with.
#include "OracleTreeTest.h"

#include "Windows/AClassRegistrar.h"
#include "Services/AElementEntry.h"

#include "core/CMapStringToPtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
class OracleNodeClassesTest : public OracleTreeTest
{
protected:
    // The registered names of the Oracle tree's classes, sorted.
    static std::vector<std::string> OracleClassNames()
    {
        std::vector<std::string> names;
        CMapStringToPtr& map = AClassRegistrar::GetClassMap();
        for (POSITION pos = map.GetStartPosition(); pos;)
        {
            CString name;
            void* pClass = nullptr;
            map.GetNextAssoc(pos, name, pClass);
            if (name.Find("ATreeOracle") == 0)
                names.emplace_back(name.GetString());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // A node of the registered class, as the project reader makes it (without parameters).
    static ATreeElement* Make(const std::string& name)
    {
        CRuntimeClass* pClass = nullptr;
        if (!AClassRegistrar::LookupNodeClass(name.c_str(), pClass))
            return nullptr;
        return dynamic_cast<ATreeElement*>(pClass->CreateObject());
    }
    static std::vector<std::string> Parameters(ATreeElement* pNode)
    {
        std::vector<std::string> values;
        CStringArray& parameters = pNode->GetStoredParameters();
        for (INT_PTR i = 0; i < parameters.GetSize(); ++i)
            values.emplace_back(parameters.GetAt(i).GetString());
        return values;
    }
};
} // namespace

TEST_F(OracleNodeClassesTest, EachOfTheClassesIsMadeByItsNameWithAnElementTypeOfItsOwn)
{
    const std::vector<std::string> names = OracleClassNames();
    EXPECT_EQ(names.size(), 107u);
    std::map<int, std::string> byType;
    for (const std::string& name : names)
    {
        ATreeElement* pNode = Make(name);
        ASSERT_NE(pNode, nullptr) << name;
        EXPECT_EQ(pNode->GetClassName(), name.c_str());
        EXPECT_NE(dynamic_cast<ATreeOracleElement*>(pNode), nullptr) << name;
        const int nType = pNode->GetElementType();
        EXPECT_GE(nType, 100) << name;
        EXPECT_LE(nType, 206) << name;
        const auto [it, bNew] = byType.emplace(nType, name);
        EXPECT_TRUE(bNew) << name << " has the element type " << nType << " of " << it->second;
        pNode->DeleteElement();
    }
    EXPECT_EQ(byType.size(), 107u);
}

TEST_F(OracleNodeClassesTest, AProjectWithOneNodeOfEachClassReadsBackWithTheSameStoredParameters)
{
    ATreeOracleRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // The root's own folders are not made: the project holds only the nodes below.
    pRoot->SetChildrenLoaded(TRUE);
    pRoot->DeleteDummyElement();
    std::map<std::string, std::vector<std::string>> saved = {{"ATreeOracleRoot", Parameters(pRoot)}};
    for (const std::string& name : OracleClassNames())
    {
        if (name == "ATreeOracleRoot")
            continue;
        ATreeElement* pNode = Make(name);
        ASSERT_NE(pNode, nullptr) << name;
        // As many values as the class stores, each telling class and place apart.
        CStringArray parameters;
        const int nParameters = pNode->GetNodeRow() ? pNode->GetNodeRow()->nParameters : 0;
        for (int i = 0; i < nParameters; ++i)
            parameters.Add((name.substr(11) + "_" + std::to_string(i)).c_str());
        pNode->InitializeClass(&parameters);
        pNode->SetName(name.c_str());
        ASSERT_NE(Insert(pNode, pRoot), nullptr) << name;
        // Nothing below is read.
        pNode->SetChildrenLoaded(TRUE);
        pNode->DeleteDummyElement();
        EXPECT_EQ(Parameters(pNode).size(), static_cast<size_t>(nParameters)) << name;
        saved[name] = Parameters(pNode);
    }
    ASSERT_EQ(saved.size(), 107u);

    const std::string project = SaveAndRestart("oracle-node-classes");
    ASSERT_FALSE(project.empty());
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();
    std::map<std::string, std::vector<std::string>> read;
    for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
    {
        ATreeElement* pNode = pEntry->m_pElement;
        if (dynamic_cast<ATreeOracleElement*>(pNode) == nullptr)
            continue;
        EXPECT_EQ(read.count(pNode->GetClassName().GetString()), 0u) << pNode->GetClassName();
        read[pNode->GetClassName().GetString()] = Parameters(pNode);
    }
    EXPECT_EQ(read, saved);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
