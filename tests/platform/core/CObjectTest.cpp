// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of runtime classes: kind checks, creation by class name.
#include "core/CObject.h"
#include "core/CCmdTarget.h"

#include <gtest/gtest.h>

#include <memory>

// Outside an anonymous namespace: the runtime-class records must stay reachable by name.
class ATestNode : public CObject
{
    DECLARE_DYNCREATE(ATestNode)
public:
    int value = 42;
};
IMPLEMENT_DYNCREATE(ATestNode, CObject)

class ATestLeaf : public ATestNode
{
    DECLARE_DYNCREATE(ATestLeaf)
};
IMPLEMENT_DYNCREATE(ATestLeaf, ATestNode)

class ATestAbstract : public CObject
{
    DECLARE_DYNAMIC(ATestAbstract)
};
IMPLEMENT_DYNAMIC(ATestAbstract, CObject)

TEST(CObjectTest, CreatesObjectByClassName)
{
    std::unique_ptr<CObject> leaf(CRuntimeClass::CreateObject("ATestLeaf"));
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->IsKindOf(RUNTIME_CLASS(ATestLeaf)));
    EXPECT_TRUE(leaf->IsKindOf(RUNTIME_CLASS(ATestNode)));
    EXPECT_TRUE(leaf->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(leaf->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_EQ(static_cast<ATestNode*>(leaf.get())->value, 42);
    EXPECT_STREQ(leaf->GetRuntimeClass()->m_lpszClassName, "ATestLeaf");
}

TEST(CObjectTest, UnknownOrAbstractClassGivesNull)
{
    EXPECT_EQ(CRuntimeClass::CreateObject("ANoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject(nullptr), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("ATestAbstract"), RUNTIME_CLASS(ATestAbstract));
    EXPECT_EQ(CRuntimeClass::CreateObject("ATestAbstract"), nullptr);
}
