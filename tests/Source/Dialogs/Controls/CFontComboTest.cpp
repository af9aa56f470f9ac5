// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CFontCombo: the installed fonts listed in collation order (fixed-pitch only when asked),
// the six most recent names on top, a recent name chosen again moving alone to the top (a longer
// name beginning with it stays), typed names checked when the focus leaves, and the preview tip
// shown by the 500-ms timer beside the dropped list.
#include "Dialogs/Controls/CFontCombo.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr UINT kId = 310;

class CFontComboTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "fonts", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                                    nullptr, nullptr));
    }
    void Make(BOOL bFixedPitchOnly = FALSE)
    {
        combo = std::make_unique<CFontCombo>();
        combo->SetFixedPitchOnly(bFixedPitchOnly);
        ASSERT_TRUE(combo->Create(CBS_DROPDOWN | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL |
                                      WS_TABSTOP | WS_CHILD | WS_VISIBLE,
                                  CRect(10, 10, 250, 200), &parent, kId));
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < combo->GetCount(); ++i)
        {
            CString text;
            combo->GetLBText(i, text);
            out.emplace_back(text.GetString());
        }
        return out;
    }
    std::vector<std::string> Recent() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < combo->GetCount() && combo->GetItemData(i) == 1; ++i)
        {
            CString text;
            combo->GetLBText(i, text);
            out.emplace_back(text.GetString());
        }
        return out;
    }
    bool Listed(const char* pszName) const { return combo->FindStringExact(-1, pszName) != CB_ERR; }
    // The parent reflects the combo's notification to it, as the combo's own window does.
    void Notify(UINT nCode)
    {
        parent.SendMessage(WM_COMMAND, MAKEWPARAM(kId, nCode),
                           reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    }
    std::string Text() const
    {
        CString text;
        combo->GetWindowText(text);
        return text.GetString();
    }

    CWnd parent;
    std::unique_ptr<CFontCombo> combo;
};
} // namespace

TEST_F(CFontComboTest, ListsTheInstalledScalableFontsInCollationOrder)
{
    Make();
    ASSERT_TRUE(Listed("Liberation Sans"));
    ASSERT_TRUE(Listed("Liberation Mono"));
    const std::vector<std::string> entries = Entries();
    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_LE(CString(entries[i - 1].c_str()).Collate(entries[i].c_str()), 0)
            << entries[i - 1] << " / " << entries[i];
    for (int i = 0; i < combo->GetCount(); ++i)
        EXPECT_EQ(combo->GetItemData(i), 0u);
    void* p = nullptr;
    ASSERT_TRUE(combo->m_mapFonts.Lookup("Liberation Sans", p));
    EXPECT_EQ(static_cast<CFontInfo*>(p)->m_nType, 1u) << "an outline font is marked TrueType";
    EXPECT_EQ(static_cast<int>(entries.size()), combo->m_mapFonts.GetCount()) << "each name once";
}

TEST_F(CFontComboTest, FixedPitchOnlyLeavesProportionalFontsOut)
{
    Make(TRUE);
    EXPECT_TRUE(Listed("Liberation Mono"));
    EXPECT_FALSE(Listed("Liberation Sans"));
    EXPECT_FALSE(Listed("Liberation Serif"));
}

TEST_F(CFontComboTest, SevenChoicesLeaveTheSixNewestOnTopNewestFirst)
{
    Make();
    const std::vector<std::string> sorted = Entries();
    if (sorted.size() < 7)
        GTEST_SKIP() << "fewer than seven fonts installed";
    for (int i = 0; i < 7; ++i)
        combo->AddToRecent(sorted[static_cast<size_t>(i)].c_str());
    EXPECT_EQ(Recent(),
              (std::vector<std::string>{sorted[6], sorted[5], sorted[4], sorted[3], sorted[2], sorted[1]}));
    EXPECT_EQ(combo->GetCount(), static_cast<int>(sorted.size()) + 6);
    void* p = nullptr;
    ASSERT_TRUE(combo->m_mapFonts.Lookup(sorted[0].c_str(), p));
    EXPECT_FALSE(static_cast<CFontInfo*>(p)->m_bRecent) << "the oldest left the recent part";

    // Choosing a recent name again moves it to the top and selects it; the part does not grow.
    combo->AddToRecent(sorted[3].c_str());
    EXPECT_EQ(Recent(),
              (std::vector<std::string>{sorted[3], sorted[6], sorted[5], sorted[4], sorted[2], sorted[1]}));
    EXPECT_EQ(combo->GetCurSel(), 0);

    // A name that is not listed is ignored.
    combo->AddToRecent("No Such Font");
    EXPECT_EQ(Recent().size(), 6u);
}

TEST_F(CFontComboTest, ChoosingARecentNameAgainKeepsALongerNameThatBeginsWithIt)
{
    // Choosing "Liberation Sans" again used to drop "Liberation Sans Narrow" from the recent part.
    Make();
    if (!Listed("Liberation Sans Narrow"))
        GTEST_SKIP() << "Liberation Sans Narrow is not installed";
    combo->AddToRecent("Liberation Sans");
    combo->AddToRecent("Liberation Sans Narrow");
    combo->AddToRecent("Liberation Sans");
    EXPECT_EQ(Recent(), (std::vector<std::string>{"Liberation Sans", "Liberation Sans Narrow"}));
    EXPECT_EQ(combo->GetCount(), static_cast<int>(combo->m_mapFonts.GetCount()) + 2);
}

TEST_F(CFontComboTest, ATypedNameThatIsNotListedGoesBackWhenTheFocusLeaves)
{
    Make();
    combo->SetWindowText("Liberation Serif");
    Notify(CBN_SETFOCUS);
    EXPECT_EQ(std::string(combo->m_strLastText.GetString()), "Liberation Serif");

    combo->SetCurSel(-1);
    combo->SetWindowText("Liberation Se");
    Notify(CBN_KILLFOCUS);
    EXPECT_EQ(Text(), "Liberation Serif") << "only the beginning of a name";

    Notify(CBN_SETFOCUS);
    combo->SetCurSel(-1);
    combo->SetWindowText("liberation mono");
    Notify(CBN_KILLFOCUS);
    EXPECT_EQ(Text(), "liberation mono") << "a listed name in other letter case stands";
}

TEST_F(CFontComboTest, ThePreviewTimerShowsTheSelectedNameBesideTheDroppedList)
{
    Make();
    const int index = combo->FindStringExact(-1, "Liberation Mono");
    ASSERT_NE(index, CB_ERR);
    combo->ShowDropDown(TRUE);
    ASSERT_TRUE(combo->GetDroppedState());
    combo->SetTopIndex(index);
    combo->SetCurSel(index);
    combo->SendMessage(WM_TIMER, 1, 0);
    ASSERT_TRUE(combo->m_wndTip.GetSafeHwnd());
    EXPECT_TRUE(combo->m_wndTip.IsWindowVisible());
    EXPECT_EQ(std::string(combo->m_wndTip.m_strText.GetString()), "Liberation Mono");

    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(combo->GetComboBoxInfo(&info));
    CRect list;
    ::GetWindowRect(info.hwndList, &list);
    CRect tip;
    combo->m_wndTip.GetWindowRect(&tip);
    const int h = combo->GetItemHeight(0);
    EXPECT_EQ(tip.left, list.right + 5);
    EXPECT_EQ(tip.top, list.top + h * (index - combo->GetTopIndex() + 1));
    EXPECT_GT(tip.Width(), 60) << "as wide as the name in an 18-pixel font, plus 8";
    EXPECT_GT(tip.Height(), 18 + 8 - 1);

    // Closing the list (CBN_CLOSEUP) hides the tip and makes the name recent.
    combo->ShowDropDown(FALSE);
    EXPECT_FALSE(combo->m_wndTip.IsWindowVisible());
    EXPECT_EQ(Recent(), (std::vector<std::string>{"Liberation Mono"}));

    // Without a dropped list the timer shows nothing.
    combo->m_wndTip.m_strText.Empty();
    combo->SendMessage(WM_TIMER, 1, 0);
    EXPECT_FALSE(combo->m_wndTip.IsWindowVisible());
}
