// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AForumDateSelector: the five ranges in order, a choice stored in the versioned registry
// value and handed to the thread list, and the next forum window starting with that range.
#include "KnowledgeBase/AForumDateSelector.h"

#include "KnowledgeBase/AForumThreadList.h"
#include "Registry/ARegistry.h"

#include "ProgramResourcesTest.h"

#include <gtest/gtest.h>

namespace
{
class ThreadList : public AForumThreadList
{
};

CString versionQuery()
{
    return "9.9";
}

class AForumDateSelectorTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_previousQuery = ARegistry::SetProductVersionQuery(versionQuery);
        ASSERT_TRUE(parent.CreateTop(300, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    void TearDown() override
    {
        ARegistry::SetProductVersionQuery(m_previousQuery);
        ProgramResourcesTest::TearDown();
    }
    void Make(AForumDateSelector& selector)
    {
        ASSERT_TRUE(
            selector.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 150, 250), &parent, 32988));
        selector.Fill();
    }
    // Chooses the entry as the user does: the box tells its parent, which reflects it.
    void Choose(AForumDateSelector& selector, int nIndex)
    {
        selector.SetCurSel(nIndex);
        parent.SendMessage(WM_COMMAND, MAKEWPARAM(32988, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(selector.GetSafeHwnd()));
    }
    static CString Stored(LPCTSTR pszName)
    {
        ARegistryKey key;
        CString value;
        if (key.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
            key.ReadString(pszName, value);
        return value;
    }
    ARegistry::PRODUCT_VERSION_QUERY m_previousQuery = nullptr;
    CRecorderWnd parent;
};
} // namespace

TEST_F(AForumDateSelectorTest, ChoiceIsStoredPerVersionAndTheNextWindowStartsWithIt)
{
    AForumDateSelector first;
    Make(first);
    const char* ranges[] = {"one day", "one week", "one months", "one year", "from beginning"};
    ASSERT_EQ(first.GetCount(), 5);
    ASSERT_EQ(first.GetEntryTexts().GetSize(), 5);
    for (int i = 0; i < 5; ++i)
    {
        CString text;
        first.GetLBText(i, text);
        EXPECT_STREQ(text, ranges[i]);
        EXPECT_STREQ(first.GetEntryTexts()[i], ranges[i]);
    }

    // Without a stored range the thread list's default is written and selected.
    ThreadList list;
    first.ConnectThreadList(&list, "one week");
    EXPECT_EQ(first.GetCurSel(), 1);
    EXPECT_STREQ(list.GetDateRange(), "one week");
    EXPECT_STREQ(Stored("ForumDateSelector_9.9"), "one week");

    Choose(first, 3);
    EXPECT_STREQ(Stored("ForumDateSelector_9.9"), "one year");
    EXPECT_STREQ(Stored("ForumDateSelector"), "") << "the value is kept per program version";
    EXPECT_STREQ(list.GetDateRange(), "one year");

    // The next forum window: its default does not override the stored choice.
    AForumDateSelector next;
    Make(next);
    ThreadList nextList;
    next.ConnectThreadList(&nextList, "one week");
    EXPECT_EQ(next.GetCurSel(), 3);
    EXPECT_STREQ(nextList.GetDateRange(), "one year");
}
