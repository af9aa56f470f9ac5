// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of an extension procedure called as a statement: arguments first to last with the types
// they evaluated to, a fresh integer 0 as the result, which is dropped.
#include "basic/atoms/c_ext_sub_atom.h"

#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string g_seen;

int32_t Record(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    g_seen = "result " + std::string(pResult->GetString()) + ":" + std::to_string(pResult->GetType());
    for (int32_t n = 0; n < nArgs; ++n)
        g_seen += " " + std::string(pArgs[n].GetString()) + ":" + std::to_string(pArgs[n].GetType());
    pResult->SetString("dropped");
    return 0;
}
} // namespace

TEST(c_ext_sub_atomTest, PassesArgumentsInOrderAndDropsTheResult)
{
    AdaptorAssembler a;
    a.Assign("n", a.Int(7));
    a.ExtensionStatement(Record, {a.Var("n"), a.Str("t"), a.Float(0.25)});
    a.Assign("after", a.Int(1));
    a.Run();
    EXPECT_EQ(g_seen, "result 0:1 7:1 t:0 0.25:2");
    EXPECT_EQ(a.Global("after").GetInteger(), 1);
}
