// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of host object access: a member path selects every level (indexes first to last, then
// Select, also without indexes) before each access, then the member's arguments are evaluated and
// the member is called; an assigned value comes before the path; members the object lacks give 0
// or do nothing. A recording object shows the order of everything.
#include "basic/objects/c_obj_get.h"

#include "basic/atoms/c_assign_atom.h"
#include "basic/c_expression.h"
#include "basic/objects/c_obj_level.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"
#include "basic_api/basic_engine/support/RecordingObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

class c_obj_getTest : public testing::Test
{
protected:
    c_obj_getTest()
    {
        RecordingObject::Log().clear();
        pA = new RecordingObject("A");
        pB = new RecordingObject("B");
        table.AddChild(pA);
        pA->AddChild(pB);
    }

    c_expression* Logged(c_expression* pValue) { return a.Extension(RecordingObject::Logged, {pValue}); }

    static BasicVariant Evaluated(c_expression* pTree)
    {
        std::unique_ptr<c_expression> tree(pTree);
        BasicVariant value;
        tree->Evaluate(value);
        return value;
    }

    AdaptorAssembler a;
    cobject table; // the engine's object table
    RecordingObject* pA;
    RecordingObject* pB;
};
} // namespace

TEST_F(c_obj_getTest, ReadSelectsEveryLevelThenEvaluatesArgumentsThenCalls)
{
    c_expression* pRead = a.Method({{pA, {Logged(a.Int(1)), Logged(a.Str("x"))}}, {pB, {}}}, "sum",
                                   {Logged(a.Int(2)), a.Float(0.5)});
    std::unique_ptr<c_expression> read(pRead);
    BasicVariant value;
    pRead->Evaluate(value);
    EXPECT_EQ(value.GetType(), BasicVariant::kFloating);
    EXPECT_EQ(value.GetFloating(), 2.5);
    EXPECT_EQ(RecordingObject::Log(),
              (Log{"arg 1", "arg x", "select A 2: 1:1 x:0", "select B 0:", "arg 2", "call B.Sum 2:1 0.5:2"}));

    RecordingObject::Log().clear();
    pRead->Evaluate(value);
    EXPECT_EQ(RecordingObject::Log().size(), 6u) << "the path is selected again before each access";
}

TEST_F(c_obj_getTest, PropertiesAndMissingMembers)
{
    BasicVariant size = Evaluated(a.Property({{pA, {}}}, "SIZE"));
    EXPECT_EQ(size.GetInteger(), 7);
    EXPECT_EQ(RecordingObject::Log(), (Log{"select A 0:", "get A.Size"}));

    struct Row
    {
        const char* pszId;
        c_expression* pTree;
    };
    c_expression* pNone = new c_expression(a.Stack(), a.Table());
    pNone->SetKind(c_expression::kObjectRead);
    pNone->SetObjectRead(new c_obj_get);
    for (const Row& row :
         {Row{"unknown property", a.Property({{pA, {}}}, "Missing")},
          Row{"unknown function", a.Method({{pA, {}}}, "Missing", {a.Int(3)})}, Row{"no member", pNone}})
    {
        BasicVariant value = Evaluated(row.pTree);
        EXPECT_EQ(value.GetType(), BasicVariant::kInteger) << row.pszId;
        EXPECT_EQ(value.GetInteger(), 0) << row.pszId;
    }
}

TEST_F(c_obj_getTest, LevelRefusesASeventeenthIndex)
{
    c_obj_level level;
    for (int n = 0; n < c_obj_level::kMaxIndexes; ++n)
        EXPECT_EQ(level.AddIndex(a.Int(n)), 1);
    EXPECT_EQ(level.AddIndex(a.Int(16)), 0);
    EXPECT_EQ(level.GetIndexCount(), 16);
}

TEST_F(c_obj_getTest, AssignmentEvaluatesTheValueBeforeThePath)
{
    a.AssignProperty({{pA, {Logged(a.Int(1))}}, {pB, {}}}, "Value", Logged(a.Str("v")));
    a.AssignProperty({{pA, {}}}, "Missing", a.Int(9));
    a.Assign("after", a.Property({{pA, {}}, {pB, {}}}, "Value"));
    a.Run();
    EXPECT_EQ(RecordingObject::Log(),
              (Log{"arg v", "arg 1", "select A 1: 1:1", "select B 0:", "set B.Value v:0",
                   "select A 0:", "select A 0:", "select B 0:", "get B.Value"}));
    EXPECT_EQ(a.Text("after"), "v");
    EXPECT_TRUE(a.Errors().empty());
}

TEST_F(c_obj_getTest, StatementsCallMembersAndDropResults)
{
    a.Assign("x", a.Int(4));
    a.MethodStatement({{pA, {}}}, "Sum", {a.Var("x"), a.Str("1")});
    a.SubStatement({{pA, {a.Int(2)}}, {pB, {}}}, "note", {Logged(a.Float(1.5))});
    a.SubStatement({{pA, {}}}, "Missing", {a.Int(1)});
    a.Run();
    EXPECT_EQ(RecordingObject::Log(), (Log{"select A 0:", "call A.Sum 4:1 1:0", "select A 1: 2:1",
                                           "select B 0:", "arg 1.5", "sub B.Note 1.5:2", "select A 0:"}));
}
