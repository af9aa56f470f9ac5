// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the engine's function interface: one engine per process, the results without engine,
// the built-in registrations and the refusals of constants, functions and host objects.
#include "basic/BasicApi.h"
#include "basic/c_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
int32_t Nothing(int32_t, BasicVariant*, BasicVariant*)
{
    return 0;
}

class Named : public cobject
{
public:
    explicit Named(const char* pszName, int* pDeleted = nullptr) : m_pszName(pszName), m_pDeleted(pDeleted) {}
    ~Named() override
    {
        if (m_pDeleted)
            ++*m_pDeleted;
    }
    const char* GetName() override { return m_pszName; }

private:
    const char* m_pszName;
    int* m_pDeleted;
};

class BasicApiTest : public testing::Test
{
protected:
    void TearDown() override { BasicDestroyEngine(); }
};
} // namespace

TEST_F(BasicApiTest, WithoutEngineEveryFunctionReturnsAtOnce)
{
    EXPECT_EQ(BasicEngineExists(), 0);
    EXPECT_EQ(BasicAddIntegerConstant("A", 1), 0);
    EXPECT_EQ(BasicAddExtensionFunction("F", 0, &Nothing), 0);
    EXPECT_EQ(BasicGetObjectTable(), nullptr);
    EXPECT_EQ(BasicGetEngine(), nullptr);
    BasicSetHostWindow(reinterpret_cast<HWND>(0x10));
    EXPECT_EQ(BasicGetHostWindow(), nullptr);
    BasicStop();
    BasicDestroyEngine();
    // The terminal font is process-wide and kept with or without an engine.
    BasicSetTerminalFont(reinterpret_cast<HFONT>(0x20));
    EXPECT_EQ(BasicGetTerminalFont(), reinterpret_cast<HFONT>(0x20));
    BasicSetTerminalFont(nullptr);
}

TEST_F(BasicApiTest, SecondCreateIsRefusedAndLeavesTheFirstEngineUntouched)
{
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    c_engine* pFirst = BasicGetEngine();
    ASSERT_EQ(BasicAddIntegerConstant("KEEP", 7), 1);
    EXPECT_EQ(BasicCreateEngine(nullptr), 0);
    EXPECT_EQ(BasicGetEngine(), pFirst);
    BasicVariant value;
    EXPECT_EQ(pFirst->GetConstants().Get("keep", value), 1);
    EXPECT_EQ(value.GetInteger(), 7);

    BasicDestroyEngine();
    EXPECT_EQ(BasicEngineExists(), 0);
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    EXPECT_EQ(BasicGetEngine()->IsConstant("KEEP"), 0) << "a new engine starts with the built-ins only";
}

TEST_F(BasicApiTest, NewEngineHoldsTheBuiltInConstantsAndFunctions)
{
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    c_engine* pEngine = BasicGetEngine();
    const c_const_table& constants = pEngine->GetConstants();
    ASSERT_EQ(constants.GetCount(), 3);
    EXPECT_STREQ(constants.GetAt(0)->GetName(), "TRUE");
    EXPECT_STREQ(constants.GetAt(1)->GetName(), "FALSE");
    EXPECT_STREQ(constants.GetAt(2)->GetName(), "pi");
    EXPECT_EQ(constants.GetAt(2)->GetType(), BasicVariant::kFloating);

    const c_ext_func_table& functions = pEngine->GetFunctions();
    ASSERT_EQ(functions.GetCount(), c_engine::kBuiltinFunctionCount);
    EXPECT_STREQ(functions.GetAt(0)->szName, "sqr");
    EXPECT_STREQ(functions.GetAt(25)->szName, "chr");
    EXPECT_EQ(functions.GetAt(25)->nArgCount, -1);
    EXPECT_STREQ(functions.GetAt(32)->szName, "AsString");
}

TEST_F(BasicApiTest, TakenAndOverlongNamesAreRefused)
{
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    ASSERT_EQ(BasicAddIntegerConstant("ORACLE_DATABASE", 1), 1);
    ASSERT_EQ(BasicAddExtensionFunction("Output", 1, &Nothing), 1);
    ASSERT_EQ(BasicGetObjectTable()->AddChild(new Named("View")), 1);

    enum Kind
    {
        kConstant,
        kFunction,
    };
    struct Case
    {
        const char* id;
        Kind kind;
        std::string name;
        int expected;
    };
    const Case cases[] = {
        {"constant taken in another case", kConstant, "oracle_database", 0},
        {"constant named like a built-in function", kConstant, "Len", 0},
        {"constant named like a built-in constant", kConstant, "PI", 0},
        {"constant TRUE in lower case", kConstant, "true", 0},
        {"constant TRUE in mixed case", kConstant, "tRuE", 0},
        {"function named like FALSE", kFunction, "False", 0},
        {"constant named like a host function", kConstant, "OUTPUT", 0},
        {"constant named like a host object", kConstant, "view", 0},
        {"function named like a built-in function", kFunction, "LEN", 0},
        {"function named like a constant", kFunction, "True", 0},
        {"function named like a host object", kFunction, "VIEW", 0},
        {"function name of 64 characters", kFunction, std::string(64, 'f'), 1},
        {"function name of 65 characters", kFunction, std::string(65, 'g'), 0},
        {"function named like a host function in another case", kFunction, "oUTPUT", 0},
        {"new constant", kConstant, "MYSQL_DATABASE", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const int result = c.kind == kConstant ? BasicAddIntegerConstant(c.name.c_str(), 99)
                                               : BasicAddExtensionFunction(c.name.c_str(), 0, &Nothing);
        EXPECT_EQ(result, c.expected);
    }
    BasicVariant value;
    ASSERT_EQ(BasicGetEngine()->GetConstants().Get("ORACLE_DATABASE", value), 1);
    EXPECT_EQ(value.GetInteger(), 1) << "a refused constant keeps the first value";
    // A refused object stays the caller's; one wrongly adopted belongs to the table.
    auto refused = std::make_unique<Named>("VIEW");
    const int adopted = BasicGetObjectTable()->AddChild(refused.get());
    EXPECT_EQ(adopted, 0);
    if (adopted)
        (void)refused.release();
}

TEST_F(BasicApiTest, ArgumentCountsBelowMinusOneAcceptAnyNumber)
{
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    ASSERT_EQ(BasicAddExtensionFunction("Many", -5, &Nothing), 1);
    c_ext_func_entry entry;
    ASSERT_EQ(BasicGetEngine()->GetFunctions().Get("many", entry), 1);
    EXPECT_EQ(entry.nArgCount, -1);
    EXPECT_EQ(entry.pProc, &Nothing);
}

TEST_F(BasicApiTest, DestroyingTheEngineDeletesItsHostObjects)
{
    int nDeleted = 0;
    ASSERT_EQ(BasicCreateEngine(nullptr), 1);
    ASSERT_EQ(BasicGetObjectTable()->AddChild(new Named("View", &nDeleted)), 1);
    BasicSetHostWindow(reinterpret_cast<HWND>(0x10));
    EXPECT_EQ(BasicGetHostWindow(), reinterpret_cast<HWND>(0x10));
    BasicDestroyEngine();
    EXPECT_EQ(nDeleted, 1);
    EXPECT_EQ(BasicGetHostWindow(), nullptr);
}
