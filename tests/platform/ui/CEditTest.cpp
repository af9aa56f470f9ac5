// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the edit control and the machinery all standard controls share: input through the
// message queue (a subclass sees and may eat it), notifications to the parent, focus, text with
// byte positions, the typing rules of the styles, and rendering.
#include "ControlTestSupport.h"

#include "ui/CBrush.h"
#include "ui/CEdit.h"

#include <string>

namespace
{
constexpr UINT kEditId = 101;

// An edit subclass that keeps 'x' out and counts the keys it saw.
class CNoXEdit : public CEdit
{
public:
    int m_nKeyDowns = 0;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        if (nChar == 'x')
            return;
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        ++m_nKeyDowns;
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNoXEdit, CEdit)
ON_WM_CHAR()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// A parent that takes the Q key away from its children before they see it.
class CNoQParent : public CControlParentWnd
{
public:
    HWND m_seenFor = nullptr;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 'Q')
        {
            m_seenFor = pMsg->hwnd;
            return TRUE;
        }
        return CControlParentWnd::PreTranslateMessage(pMsg);
    }
};

// A parent that colours editable edits yellow and read-only ones cyan.
class CColourParent : public CControlParentWnd
{
public:
    CBrush m_edit;
    CBrush m_static;
    CColourParent()
    {
        m_edit.CreateSolidBrush(RGB(255, 255, 0));
        m_static.CreateSolidBrush(RGB(0, 255, 255));
    }

protected:
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
    {
        pDC->SetBkColor(nCtlColor == CTLCOLOR_EDIT ? RGB(255, 255, 0) : RGB(0, 255, 255));
        return nCtlColor == CTLCOLOR_EDIT ? m_edit : m_static;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourParent, CControlParentWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// An edit that goes away when Escape goes down, as an in-place editor does.
class CEscapeGoesEdit : public CEdit
{
protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        if (nChar == VK_ESCAPE)
        {
            DestroyWindow();
            return;
        }
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEscapeGoesEdit, CEdit)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CString textOf(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}
} // namespace

class CEditTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    BOOL MakeEdit(CEdit& edit, DWORD dwStyle, int cy = 24)
    {
        return edit.Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 210, 10 + cy), &parent,
                           kEditId);
    }
    CControlParentWnd parent;
};

TEST_F(CEditTest, AKeyReleasedAfterItsWindowWentIsNoLongerDown)
{
    // Escape stayed down for good when its window went between press and release: the next
    // press came as a repeat and GetKeyState said it was held.
    CEscapeGoesEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 210, 34), &parent, kEditId));
    edit.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Escape"));
    EXPECT_FALSE(::IsWindow(edit.m_hWnd));
    EXPECT_EQ(::GetKeyState(VK_ESCAPE) & 0x8000, 0);
}

TEST_F(CEditTest, TypedKeysReachTheEditThroughTheQueueAndTellTheParent)
{
    CEdit edit;
    ASSERT_TRUE(MakeEdit(edit, ES_AUTOHSCROLL));
    edit.SetFocus();
    parent.Watch({WM_COMMAND});
    ASSERT_TRUE(AfxTestTypeText(&edit, "Hi there"));
    EXPECT_EQ(textOf(edit), "Hi there");
    EXPECT_EQ(parent.CodeCount(kEditId, EN_CHANGE), 8);
    EXPECT_EQ(parent.CodeCount(kEditId, EN_UPDATE), 8);
    EXPECT_TRUE(edit.GetModify());
    // Keys that type nothing are replayed into the edit: the caret moves and Backspace deletes.
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Home"));
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Delete"));
    ASSERT_TRUE(AfxTestKeyPress(&edit, "End"));
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Backspace"));
    EXPECT_EQ(textOf(edit), "i ther");
    // A key-down sent straight to the edit (as a PreTranslateMessage that keeps Backspace from
    // the accelerators does) deletes too, once.
    edit.SendMessage(WM_KEYDOWN, VK_BACK, 1);
    EXPECT_EQ(textOf(edit), "i the");
    edit.SendMessage(WM_CHAR, '\b', 1);
    EXPECT_EQ(textOf(edit), "i th");
}

TEST_F(CEditTest, ARegisteredListenerHearsTheNotificationsBeforeTheParent)
{
    CEdit edit;
    ASSERT_TRUE(MakeEdit(edit, ES_AUTOHSCROLL));
    CRecorderWnd listener;
    ASSERT_TRUE(listener.CreateTop(50, 50));
    listener.Watch({WM_COMMAND});
    parent.Watch({WM_COMMAND});
    ASSERT_TRUE(AfxSetNotifyListener(edit.GetSafeHwnd(), listener.GetSafeHwnd()));
    EXPECT_EQ(AfxGetNotifyListener(edit.GetSafeHwnd()), listener.GetSafeHwnd());
    edit.SetWindowText("42");
    ASSERT_EQ(listener.Count(WM_COMMAND), 2); // EN_UPDATE and EN_CHANGE
    EXPECT_EQ(listener.received[0].wParam, MAKEWPARAM(kEditId, EN_UPDATE));
    EXPECT_EQ(listener.received[0].lParam, reinterpret_cast<LPARAM>(edit.GetSafeHwnd()));
    EXPECT_EQ(parent.CodeCount(kEditId, EN_UPDATE), 1);
    // Removed, and gone with the control.
    ASSERT_TRUE(AfxSetNotifyListener(edit.GetSafeHwnd(), nullptr));
    edit.SetWindowText("43");
    EXPECT_EQ(listener.Count(WM_COMMAND), 2);
    ASSERT_TRUE(AfxSetNotifyListener(edit.GetSafeHwnd(), listener.GetSafeHwnd()));
    const HWND hEdit = edit.GetSafeHwnd();
    edit.DestroyWindow();
    EXPECT_EQ(AfxGetNotifyListener(hEdit), nullptr);
    EXPECT_FALSE(AfxSetNotifyListener(hEdit, listener.GetSafeHwnd()));
}

TEST_F(CEditTest, ASubclassSeesEveryKeyFirstAndMayEatIt)
{
    HWND hEdit = ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 24, parent.m_hWnd,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kEditId)), nullptr, nullptr);
    ASSERT_NE(hEdit, nullptr);
    CNoXEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kEditId, &parent));
    edit.SetFocus();
    ASSERT_TRUE(AfxTestTypeText(&edit, "axb"));
    EXPECT_EQ(textOf(edit), "ab");
    EXPECT_EQ(edit.m_nKeyDowns, 3);
    // A message sent by the program types as well, and passes the subclass the same way.
    edit.SendMessage(WM_CHAR, 'c', 1);
    edit.SendMessage(WM_CHAR, 'x', 1);
    EXPECT_EQ(textOf(edit), "abc");
    edit.UnsubclassWindow();
}

class CEditInputTest : public UiTest
{
};

TEST_F(CEditInputTest, PreTranslateMessageSeesTheEditsKeysBeforeTheEdit)
{
    CNoQParent parent;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 34), &parent, kEditId));
    edit.SetFocus();
    ASSERT_TRUE(AfxTestTypeText(&edit, "aqa"));
    EXPECT_EQ(textOf(edit), "aa");
    EXPECT_EQ(parent.m_seenFor, edit.m_hWnd) << "the message names the edit";
}

TEST_F(CEditTest, StylesDecideWhatTypingInserts)
{
    struct Case
    {
        const char* id;
        DWORD style;
        UINT limit; // 0: none set
        const char* typed;
        const char* expected;
        int maxTextNotes;
    } cases[] = {
        {"number", ES_NUMBER, 0, "a1b2-3", "123", 0},
        {"upper", ES_UPPERCASE, 0, "abC", "ABC", 0},
        {"lower", ES_LOWERCASE, 0, "AbC", "abc", 0},
        {"read-only", ES_READONLY, 0, "abc", "", 0},
        {"limit", 0, 3, "abcde", "abc", 2},
        {"limit counts bytes", 0, 3, "\xC3\xA4\xC3\xB6", "\xC3\xA4", 1}, // two-byte umlauts
    };
    for (const Case& c : cases)
    {
        CEdit edit;
        ASSERT_TRUE(MakeEdit(edit, c.style)) << c.id;
        if (c.limit)
            edit.LimitText(static_cast<int>(c.limit));
        parent.Watch({WM_COMMAND});
        std::u32string typed;
        for (const char* p = c.typed; *p;)
        {
            // Decode the UTF-8 of the case into characters.
            unsigned char b = static_cast<unsigned char>(*p);
            char32_t ch = b;
            int n = 1;
            if (b >= 0xC0)
            {
                ch = ((b & 0x1F) << 6) | (static_cast<unsigned char>(p[1]) & 0x3F);
                n = 2;
            }
            typed.push_back(ch);
            p += n;
        }
        for (char32_t ch : typed)
            edit.SendMessage(WM_CHAR, ch, 1);
        EXPECT_EQ(textOf(edit), c.expected) << c.id;
        EXPECT_EQ(parent.CodeCount(kEditId, EN_MAXTEXT), c.maxTextNotes) << c.id;
        edit.DestroyWindow();
    }
}

TEST_F(CEditTest, SelectionAndLinesCountBytesAndWindowsLineEnds)
{
    CEdit edit;
    ASSERT_TRUE(MakeEdit(edit, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 80));
    edit.SetWindowText("a\xC3\xA4"
                       "b\r\nzweite\r\n\r\nlast");
    EXPECT_EQ(edit.GetWindowTextLength(), 20);
    EXPECT_EQ(edit.GetLineCount(), 4);
    EXPECT_EQ(edit.LineIndex(1), 6);
    EXPECT_EQ(edit.LineIndex(3), 16);
    EXPECT_EQ(edit.LineIndex(4), -1);
    EXPECT_EQ(edit.LineLength(0), 4);
    EXPECT_EQ(edit.LineFromChar(7), 1);
    char line[32] = {};
    EXPECT_EQ(edit.GetLine(1, line, sizeof line), 6);
    EXPECT_EQ(std::string(line, 6), "zweite");
    // A buffer that ends inside a character gets the whole characters before it only.
    EXPECT_EQ(edit.GetLine(0, line, 2), 1);

    edit.SetSel(1, 3); // the umlaut, two bytes
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    edit.ReplaceSel("\xC3\xB6\xC3\xB6");
    EXPECT_EQ(textOf(edit), "a\xC3\xB6\xC3\xB6"
                            "b\r\nzweite\r\n\r\nlast");
    edit.SetSel(0, -1);
    edit.GetSel(start, end);
    EXPECT_EQ(end, 22);
    // Return typed into a multi-line edit breaks the line.
    edit.SetSel(1, 1);
    edit.SendMessage(WM_CHAR, '\r', 1);
    EXPECT_EQ(edit.GetLineCount(), 5);
    EXPECT_EQ(edit.LineIndex(1), 3);
}

TEST_F(CEditTest, LengthStaysRightOverAppendsReplacementsAndUndo)
{
    // The byte count is kept over insertions; every other change must count again.
    CEdit edit;
    ASSERT_TRUE(MakeEdit(edit, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 80));
    auto append = [&](const char* text)
    {
        const int n = edit.GetWindowTextLength();
        edit.SetSel(n, n);
        edit.ReplaceSel(text);
    };
    append("a\xC3\xA4\r\n");
    append("\xF0\x9F\x98\x80 x\r\n");
    EXPECT_EQ(edit.GetWindowTextLength(), textOf(edit).GetLength());
    EXPECT_EQ(edit.GetWindowTextLength(), 13);
    edit.SetSel(0, 3);
    edit.ReplaceSel("");
    EXPECT_EQ(edit.GetWindowTextLength(), textOf(edit).GetLength()) << "after a removal";
    edit.SetSel(0, -1);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(end, edit.GetWindowTextLength());
    edit.Undo();
    EXPECT_EQ(edit.GetWindowTextLength(), textOf(edit).GetLength()) << "after undo";
    edit.SetWindowText("new");
    append("\r\nline");
    EXPECT_EQ(edit.GetWindowTextLength(), 9);
    EXPECT_EQ(textOf(edit), "new\r\nline");
}

TEST_F(CEditTest, SetWindowTextNotifiesAndClearsTheModifiedFlag)
{
    CEdit edit;
    ASSERT_TRUE(MakeEdit(edit, 0));
    edit.SendMessage(WM_CHAR, 'q', 1);
    ASSERT_TRUE(edit.GetModify());
    parent.Watch({WM_COMMAND});
    edit.SetWindowText("new");
    EXPECT_EQ(parent.Codes(kEditId), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
    EXPECT_FALSE(edit.GetModify());
    char buffer[3];
    EXPECT_EQ(edit.GetWindowText(buffer, sizeof buffer), 2) << "cut to the buffer";
    EXPECT_STREQ(buffer, "ne");
    // A single-line edit keeps every line of a text set into it: what is read back is what was set.
    edit.SetWindowText("one\r\ntwo");
    EXPECT_EQ(textOf(edit), "one\r\ntwo");
    EXPECT_EQ(edit.GetWindowTextLength(), 8);
}

TEST_F(CEditTest, AMultilineReplacementThatCannotBeUndoneLeavesNothingToUndo)
{
    CEdit edit;
    ASSERT_TRUE(MakeEdit(edit, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 80));
    edit.SetSel(0, 0);
    edit.ReplaceSel("first\r\n", TRUE);
    EXPECT_TRUE(edit.CanUndo());
    // A log appended line by line keeps no history (and none before it, as the system control).
    for (int i = 0; i < 3; ++i)
    {
        edit.SetSel(-1, -1);
        edit.ReplaceSel("line\r\n");
    }
    EXPECT_EQ(textOf(edit), "first\r\nline\r\nline\r\nline\r\n");
    EXPECT_FALSE(edit.CanUndo());
    edit.Undo();
    EXPECT_EQ(textOf(edit), "first\r\nline\r\nline\r\nline\r\n");
    // An undoable one can be undone again.
    edit.SetSel(0, 5);
    edit.ReplaceSel("1st", TRUE);
    ASSERT_TRUE(edit.CanUndo());
    edit.Undo();
    EXPECT_EQ(textOf(edit), "first\r\nline\r\nline\r\nline\r\n");
}

TEST_F(CEditTest, ClipboardAndUndoMessagesEditTheText)
{
    CEdit edit;
    ASSERT_TRUE(MakeEdit(edit, 0));
    edit.SetWindowText("copy me");
    edit.SetSel(0, 4);
    edit.Copy();
    edit.SetSel(7, 7);
    edit.Paste();
    EXPECT_EQ(textOf(edit), "copy mecopy");
    edit.SetSel(0, 5);
    edit.Cut();
    EXPECT_EQ(textOf(edit), "mecopy");
    EXPECT_TRUE(edit.CanUndo());
    edit.Undo();
    EXPECT_EQ(textOf(edit), "copy mecopy");
    // Ctrl+V typed is the same paste.
    edit.SetSel(0, 0);
    edit.SendMessage(WM_CHAR, 0x16, 1);
    EXPECT_EQ(textOf(edit), "copy copy mecopy");
}

TEST_F(CEditTest, FocusOfTheInnerWidgetIsTheFocusOfTheControl)
{
    CEdit first;
    CEdit second;
    ASSERT_TRUE(MakeEdit(first, 0));
    ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE, CRect(10, 50, 210, 74), &parent, kEditId + 1));
    parent.Watch({WM_COMMAND});
    first.SetFocus();
    EXPECT_EQ(::GetFocus(), first.m_hWnd);
    EXPECT_EQ(parent.Codes(kEditId), (std::vector<UINT>{EN_SETFOCUS}));
    // A click in the second edit moves the focus there, as the toolkit's own focus change.
    ASSERT_TRUE(AfxTestClick(&parent, 20, 60));
    AfxPumpTestEvents(1);
    EXPECT_EQ(::GetFocus(), second.m_hWnd);
    EXPECT_EQ(parent.Codes(kEditId), (std::vector<UINT>{EN_SETFOCUS, EN_KILLFOCUS}));
    EXPECT_EQ(parent.Codes(kEditId + 1), (std::vector<UINT>{EN_SETFOCUS}));
    // The click that brought the focus also placed the caret: typing goes where it points.
    first.SetWindowText("WWWW");
    first.SetSel(0, 0);
    ASSERT_TRUE(AfxTestClick(&parent, 200, 20));
    AfxPumpTestEvents(1);
    first.SendMessage(WM_CHAR, 'x', 1);
    EXPECT_EQ(textOf(first), "WWWWx");
}

TEST_F(CEditTest, DialogCodesTellTheDialogWhichKeysTheEditWants)
{
    CEdit single;
    CEdit multi;
    ASSERT_TRUE(MakeEdit(single, 0));
    ASSERT_TRUE(multi.Create(WS_CHILD | ES_MULTILINE, CRect(0, 0, 50, 50), &parent, kEditId + 1));
    const UINT basic = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    EXPECT_EQ(single.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(basic));
    EXPECT_EQ(multi.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(basic | DLGC_WANTALLKEYS));
    MSG ret = {multi.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_EQ(multi.SendMessage(WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&ret)),
              static_cast<LRESULT>(basic))
        << "Return without ES_WANTRETURN is the default button's";
}

TEST_F(CEditTest, RenderingShowsTheEditsText)
{
    CEdit edit;
    ASSERT_TRUE(MakeEdit(edit, 0));
    AFX_RENDERED_WINDOW blank;
    ASSERT_TRUE(AfxRenderWindow(&edit, blank));
    edit.SetWindowText("WWWWWWWW");
    AFX_RENDERED_WINDOW typed;
    ASSERT_TRUE(AfxRenderWindow(&edit, typed));
    ASSERT_EQ(typed.cx, blank.cx);
    int changed = 0;
    for (size_t i = 0; i < typed.pixels.size(); ++i)
        changed += typed.pixels[i] != blank.pixels[i] ? 1 : 0;
    EXPECT_GT(changed, 20) << "the text shows in the rendered edit";
    // The parent's rendering includes its child control too.
    AFX_RENDERED_WINDOW whole;
    ASSERT_TRUE(AfxRenderWindow(&parent, whole));
    int dark = 0;
    for (int y = 10; y < 34; ++y)
    {
        for (int x = 10; x < 210; ++x)
            dark += GetRValue(whole.At(x, y)) < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 20);
}

TEST_F(CEditInputTest, TheParentColoursEditableAndReadOnlyEditsApart)
{
    CColourParent parent;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CEdit editable;
    CEdit readOnly;
    ASSERT_TRUE(editable.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 34), &parent, 1));
    ASSERT_TRUE(readOnly.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(10, 50, 200, 74), &parent, 2));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&editable, image));
    EXPECT_EQ(image.At(150, 12), RGB(255, 255, 0));
    ASSERT_TRUE(AfxRenderWindow(&readOnly, image));
    EXPECT_EQ(image.At(150, 12), RGB(0, 255, 255));
    // Made editable, it asks as an edit again.
    readOnly.SetReadOnly(FALSE);
    ASSERT_TRUE(AfxRenderWindow(&readOnly, image));
    EXPECT_EQ(image.At(150, 12), RGB(255, 255, 0));
}
