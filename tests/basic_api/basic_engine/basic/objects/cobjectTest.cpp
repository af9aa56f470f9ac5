// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the host object base: what the base answers, the refusals of AddChild and the
// ownership of children.
#include "basic/objects/cobject.h"

#include <gtest/gtest.h>

#include <string>
#include <strings.h>

namespace
{
// A named object with one function, "Twice", and one property, "Size", that counts its deletions.
class NamedObject : public cobject
{
public:
    // pDeleted may be null, and the destructor then counts nothing. The counter must outlive the
    // object, because it is written during destruction.
    explicit NamedObject(std::string name, int* pDeleted = nullptr)
        : m_name(std::move(name)), m_pDeleted(pDeleted)
    {
    }
    ~NamedObject() override
    {
        if (m_pDeleted)
            ++*m_pDeleted;
    }
    const char* GetName() override { return m_name.c_str(); }
    // strcasecmp gives 0 for equal texts, so the comparison turns a match into 1. Case is ignored:
    // "twice" and "TWICE" both match.
    int32_t IsFunction(const char* pszName) override { return strcasecmp(pszName, "Twice") == 0; }
    int32_t IsProperty(const char* pszName) override { return strcasecmp(pszName, "Size") == 0; }
    BasicObjectFunction GetFunction(const char* pszName) override
    {
        // The cast to the general pointer type is explicit because Twice belongs to the derived
        // class. A call through the result is valid only on a NamedObject.
        return IsFunction(pszName) ? static_cast<BasicObjectFunction>(&NamedObject::Twice) : nullptr;
    }

private:
    void Twice(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
    {
        // The argument count is not looked at, so a caller must pass at least one argument.
        pResult->SetInteger(2 * pArgs[0].GetInteger());
    }

    std::string m_name;
    int* m_pDeleted;
};
} // namespace

TEST(cobjectTest, BaseAnswersThatItHasNoMembers)
{
    cobject base;
    EXPECT_STREQ(base.GetName(), "");
    EXPECT_EQ(base.GetDimensionCount(), 0);
    EXPECT_EQ(base.IsProperty("x"), 0);
    EXPECT_EQ(base.IsFunction("x"), 0);
    EXPECT_EQ(base.IsSub("x"), 0);
    EXPECT_EQ(base.GetFunctionArgCount("x"), -1);
    EXPECT_EQ(base.GetSubArgCount("x"), -1);
    BasicVariant property = base.GetProperty("x");
    EXPECT_EQ(property.GetType(), BasicVariant::kInteger);
    EXPECT_EQ(property.GetInteger(), 0);
    BasicVariant result;
    // A text set beforehand shows that calling an unknown function leaves the result untouched.
    result.SetString("kept");
    base.CallFunction("x", 0, nullptr, &result);
    EXPECT_STREQ(result.GetString(), "kept");
}

TEST(cobjectTest, AddChildRefusesEmptyAndTakenNamesAndLeavesTheObjectToTheCaller)
{
    int nDeleted = 0;
    {
        NamedObject root("Root");
        // This one comes from new because the root will delete it.
        NamedObject* pView = new NamedObject("View", &nDeleted);
        ASSERT_EQ(root.AddChild(pView), 1);
        EXPECT_EQ(pView->GetParent(), &root);
        EXPECT_EQ(root.FindChild("vIEW"), pView);

        struct Case
        {
            const char* id;
            const char* name;
        };
        for (const Case& c :
             {Case{"empty name", ""}, Case{"taken in another case", "view"},
              Case{"a function of the parent", "twice"}, Case{"a property of the parent", "SIZE"}})
        {
            SCOPED_TRACE(c.id);
            // A refused object lives on the stack, so the scope destroys it. Had AddChild kept it,
            // the root would later delete it a second time.
            NamedObject refused(c.name, &nDeleted);
            EXPECT_EQ(root.AddChild(&refused), 0);
            EXPECT_EQ(refused.GetParent(), nullptr);
        }
        EXPECT_EQ(root.AddChild(nullptr), 0);
        EXPECT_EQ(root.GetChildCount(), 1);
        // The four refused objects have brought the counter to 4; from zero, the last check counts
        // the adopted child alone.
        nDeleted = 0; // the refused objects went with their scopes

        BasicVariant arg(21);
        BasicVariant result;
        root.FindChild("View")->CallFunction("TWICE", 1, &arg, &result);
        EXPECT_EQ(result.GetInteger(), 42);
    }
    EXPECT_EQ(nDeleted, 1) << "the root deletes the child it adopted";
}
