// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of UpdateData and the DDX_/DDV_ functions: numbers read and written with the standard
// messages for bad input, check boxes, radio groups and list boxes both ways, the length and range
// checks, the focus after a failed check and the notifications held back while controls are filled.
#include "DialogTestSupport.h"

#include "ui/CDataExchange.h"
#include "ui/DialogDataExchange.h"
#include "ui/MessageBoxTestHooks.h"

#include <cstring>
#include <functional>

using dialogtest::DialogTest;

namespace
{
// A window with controls made by the test and a DoDataExchange given by the test.
class CExchangeWnd : public CRecorderWnd
{
public:
    // Empty until a test assigns it. The lambdas hold references to that test's locals, so a new
    // one is assigned before those locals go out of scope and UpdateData runs again.
    std::function<void(CDataExchange*)> exchange;
    // Goes up only for EN_CHANGE from control 101, the one entry in the message map.
    int m_nChanges = 0;

    // WS_CHILD is added here, but a style passed in replaces the default whole, so callers repeat
    // WS_VISIBLE when they need it.
    HWND Add(LPCTSTR lpszClass, UINT nID, DWORD dwStyle = WS_VISIBLE | WS_TABSTOP)
    {
        // Rows are 25 apart and controls 20 high, so they never overlap: the first sits at y = 5,
        // the second at 30, the third at 55.
        const int y = 5 + 25 * m_nControls++;
        // For a child window, CreateWindowEx takes the control's ID in the menu parameter, hence
        // the cast.
        return CreateWindowEx(0, lpszClass, "", WS_CHILD | dwStyle, 5, y, 100, 20, m_hWnd,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), nullptr, nullptr);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Calling an empty std::function throws, so an exchange that has not been set does nothing
        // instead.
        if (exchange)
            exchange(pDX);
    }
    afx_msg void OnChange() { ++m_nChanges; }
    DECLARE_MESSAGE_MAP()

private:
    int m_nControls = 0;
};

BEGIN_MESSAGE_MAP(CExchangeWnd, CRecorderWnd)
ON_EN_CHANGE(101, OnChange)
END_MESSAGE_MAP()

class DialogDataExchangeTest : public DialogTest
{
protected:
    // GoogleTest builds a new fixture for each test, so the counters in here start at 0 every
    // time.
    CExchangeWnd wnd;
    HWND hEdit = nullptr;

    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_TRUE(wnd.CreateTop(300, 300));
        hEdit = wnd.Add("Edit", 101);
        // Drops whatever was recorded during setup, so the first LastMessage() sees only boxes the
        // test itself caused.
        AfxClearMessageBoxRecords();
    }
    // The text of the one message box shown since the last call, "" for none.
    static CString LastMessage()
    {
        // Held by value, so clearing the records on the next line leaves this copy intact.
        const auto records = AfxGetMessageBoxRecords();
        AfxClearMessageBoxRecords();
        return records.empty() ? CString() : records.back().strText;
    }
};
} // namespace

TEST_F(DialogDataExchangeTest, NumbersAreReadWholeOrRefusedWithTheStandardMessage)
{
    const struct
    {
        const char* id;
        const char* kind; // "int", "uint", "double"
        const char* text;
        bool ok;
        // A double holds every 32-bit int and UINT exactly, so one column serves all three kinds.
        // Rows with ok == false do not use it.
        double value;
    } cases[] = {
        {"plain", "int", "42", true, 42},
        {"blanks and sign", "int", "  -7 ", true, -7},
        {"plus", "int", "+5", true, 5},
        {"empty", "int", "", false, 0},
        {"word", "int", "abc", false, 0},
        {"trailing letter", "int", "12x", false, 0},
        {"hex is not read", "int", "0x10", false, 0},
        {"too large", "int", "2147483648", false, 0},
        {"smallest", "int", "-2147483648", true, -2147483648.0},
        {"unsigned largest", "uint", "4294967295", true, 4294967295.0},
        {"unsigned negative", "uint", "-1", false, 0},
        {"unsigned too large", "uint", "4294967296", false, 0},
        {"real", "double", " 1.5e3", true, 1500},
        {"real comma", "double", "1,5", false, 0},
        {"real word", "double", "x", false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        const std::string kind = c.kind;
        // 99 is a marker that no row expects as its result. Finding it afterwards shows that a
        // refused text left the variable alone.
        int nInt = 99;
        UINT nUInt = 99;
        double dReal = 99;
        wnd.exchange = [&](CDataExchange* pDX)
        {
            if (kind == "int")
                DDX_Text(pDX, 101, nInt);
            else if (kind == "uint")
                DDX_Text(pDX, 101, nUInt);
            else
                DDX_Text(pDX, 101, dReal);
        };
        SetWindowText(hEdit, c.text);
        // Focus and selection are moved off the text first; otherwise the checks after a refusal
        // could pass without the exchange having done anything.
        SetFocus(wnd.m_hWnd);
        SendMessage(hEdit, EM_SETSEL, 0, 0);
        EXPECT_EQ(c.ok, wnd.UpdateData(TRUE) != FALSE);
        const double got = kind == "int" ? nInt : kind == "uint" ? nUInt : dReal;
        // For "2147483648", one above the largest int, the variable must still be 99; for "  -7 "
        // it must be -7.
        EXPECT_EQ(c.ok ? c.value : 99, got);
        const CString message = LastMessage();
        if (c.ok)
            EXPECT_STREQ("", message);
        else
        {
            EXPECT_STREQ(kind == "int"    ? "Please enter an integer."
                         : kind == "uint" ? "Please enter a positive integer."
                                          : "Please enter a number.",
                         message);
            // The focus goes back to the edit, with its text selected.
            EXPECT_EQ(hEdit, GetFocus());
            // nStart begins at 1, so the check for 0 fails if EM_GETSEL writes nothing.
            DWORD nStart = 1, nEnd = 0;
            SendMessage(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
            EXPECT_EQ(0u, nStart);
            EXPECT_EQ(static_cast<DWORD>(std::strlen(c.text)), nEnd);
        }
    }
}

TEST_F(DialogDataExchangeTest, ValuesAreWrittenToTheControls)
{
    // Each exchange uses a local of its own as the source. That is enough because these rows run
    // only in the filling direction.
    const struct
    {
        const char* id;
        std::function<void(CDataExchange*)> exchange;
        const char* text;
    } cases[] = {
        {"int",
         [](CDataExchange* pDX)
         {
             int n = -5;
             DDX_Text(pDX, 101, n);
         },
         "-5"},
        {"uint",
         [](CDataExchange* pDX)
         {
             // Above the largest int, so formatting it as signed would give -294967296.
             UINT n = 4000000000u;
             DDX_Text(pDX, 101, n);
         },
         "4000000000"},
        {"double",
         [](CDataExchange* pDX)
         {
             double d = 0.1;
             DDX_Text(pDX, 101, d);
         },
         "0.1"},
        {"large double",
         [](CDataExchange* pDX)
         {
             double d = 1e20;
             DDX_Text(pDX, 101, d);
         },
         "1e+20"},
        {"float",
         [](CDataExchange* pDX)
         {
             // Widened to double, 1.1f is about 1.10000002, so the expected "1.1" holds only if a
             // float is written with fewer digits than a double can show.
             float f = 1.1f;
             DDX_Text(pDX, 101, f);
         },
         "1.1"},
        {"text",
         [](CDataExchange* pDX)
         {
             CString s("Grüße");
             DDX_Text(pDX, 101, s);
         },
         "Grüße"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        wnd.exchange = c.exchange;
        ASSERT_TRUE(wnd.UpdateData(FALSE));
        CString text;
        wnd.GetDlgItemText(101, text);
        EXPECT_STREQ(c.text, text);
    }
}

TEST_F(DialogDataExchangeTest, ButtonsAndListsMoveBothWays)
{
    // Three states are needed because the test writes 2, the indeterminate check state.
    const HWND hCheck = wnd.Add("Button", 200, WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE);
    // WS_GROUP opens the group and the next WS_GROUP, on 220, ends it. Its radio buttons 210, 212
    // and 213 have the indexes 0, 1 and 2.
    wnd.Add("Button", 210, WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON);
    wnd.Add("Static", 211); // not a radio button: not counted
    wnd.Add("Button", 212, WS_VISIBLE | BS_AUTORADIOBUTTON);
    wnd.Add("Button", 213, WS_VISIBLE | BS_AUTORADIOBUTTON);
    wnd.Add("Button", 220, WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON); // the next group
    const HWND hList = wnd.Add("ListBox", 230, WS_VISIBLE | WS_GROUP);
    for (const char* item : {"alpha", "beta", "gamma"})
        SendMessage(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));

    int nCheck = 2, nRadio = 2, nIndex = -1;
    CString item("gam");
    wnd.exchange = [&](CDataExchange* pDX)
    {
        DDX_Check(pDX, 200, nCheck);
        DDX_Radio(pDX, 210, nRadio);
        // When filling, the string alone picks the list item: "gam" selects "gamma". The index is
        // read only on the way back and must then be 2.
        if (pDX->m_bSaveAndValidate)
            DDX_LBIndex(pDX, 230, nIndex);
        DDX_LBString(pDX, 230, item);
    };
    ASSERT_TRUE(wnd.UpdateData(FALSE));
    EXPECT_EQ(2, SendMessage(hCheck, BM_GETCHECK, 0, 0));
    EXPECT_EQ(0u, wnd.IsDlgButtonChecked(210));
    EXPECT_EQ(1u, wnd.IsDlgButtonChecked(213));
    EXPECT_EQ(0u, wnd.IsDlgButtonChecked(220));

    wnd.CheckDlgButton(200, 0);
    // 212 is the second radio button of the group, so nRadio must come back as 1 even though the
    // static 211 lies between.
    wnd.CheckRadioButton(210, 213, 212);
    ASSERT_TRUE(wnd.UpdateData(TRUE));
    EXPECT_EQ(0, nCheck);
    EXPECT_EQ(1, nRadio);
    EXPECT_EQ(2, nIndex);
    EXPECT_STREQ("gamma", item);

    // ID 0 is outside 210 to 213, so every button of the group ends up unchecked and the index
    // becomes -1.
    wnd.CheckRadioButton(210, 213, 0);
    SendMessage(hList, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ASSERT_TRUE(wnd.UpdateData(TRUE));
    EXPECT_EQ(-1, nRadio);
    EXPECT_EQ(-1, nIndex);
    EXPECT_STREQ("", item);
}

TEST_F(DialogDataExchangeTest, ComboBoxesSelectByPrefixOrExactTextElseTakeTheText)
{
    const HWND hCombo = wnd.Add("ComboBox", 240);
    // Without CBS_SORT the items keep this order: "alphabet" is 0, "Alpha" 1 and "beta" 2. The
    // prefix search for "alpha" therefore stops at 0, before the equal item.
    for (const char* item : {"alphabet", "Alpha", "beta"})
        SendMessage(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    const struct
    {
        const char* value;
        bool bExact;
        int nSelected;
        const char* text;
    } cases[] = {
        {"alpha", false, 0, "alphabet"}, // the first item that starts with it
        {"alpha", true, 1, "Alpha"},     // the item equal to it, case aside
        {"bet", true, -1, "bet"},        // none equal: the text alone
        {"gamma", false, -1, "gamma"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        // Clears the previous row's choice, so a row expecting -1 cannot inherit an old selection.
        SendMessage(hCombo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        CString value(c.value);
        int nIndex = 99;
        wnd.exchange = [&](CDataExchange* pDX)
        {
            if (c.bExact)
                DDX_CBStringExact(pDX, 240, value);
            else
                DDX_CBString(pDX, 240, value);
            // While filling, nIndex is still 99, which is no item of this box, so it takes part
            // only in reading.
            if (pDX->m_bSaveAndValidate)
                DDX_CBIndex(pDX, 240, nIndex);
        };
        ASSERT_TRUE(wnd.UpdateData(FALSE));
        // Reading back overwrites value with the box's text, so "alpha" turns into "alphabet" or
        // "Alpha" depending on the item selected.
        ASSERT_TRUE(wnd.UpdateData(TRUE));
        EXPECT_EQ(c.nSelected, nIndex);
        EXPECT_STREQ(c.text, value);
    }
}

TEST_F(DialogDataExchangeTest, LengthAndRangeChecksRefuseWithTheirMessages)
{
    CString text;
    int nValue = 0;
    wnd.exchange = [&](CDataExchange* pDX)
    {
        DDX_Text(pDX, 101, text);
        // The check follows the transfer of the same control, so it tests the text just read and a
        // refusal concerns that edit.
        DDV_MaxChars(pDX, text, 4);
    };
    ASSERT_TRUE(wnd.UpdateData(FALSE));
    EXPECT_EQ(4, SendMessage(hEdit, EM_GETLIMITTEXT, 0, 0)); // filling limits the edit
    SetWindowText(hEdit, "äbc");                             // four bytes
    EXPECT_TRUE(wnd.UpdateData(TRUE));
    SendMessage(hEdit, EM_LIMITTEXT, 0, 0); // the user may paste past it; the check still holds
    SetWindowText(hEdit, "abcde");
    EXPECT_FALSE(wnd.UpdateData(TRUE));
    EXPECT_STREQ("Please enter no more than 4 characters.", LastMessage());

    wnd.exchange = [&](CDataExchange* pDX)
    {
        DDX_Text(pDX, 101, nValue);
        // Both bounds belong to the range: 11 is refused below, while 10 is accepted.
        DDV_MinMaxInt(pDX, nValue, 1, 10);
    };
    SetWindowText(hEdit, "11");
    EXPECT_FALSE(wnd.UpdateData(TRUE));
    EXPECT_STREQ("Please enter an integer between 1 and 10.", LastMessage());
    SetWindowText(hEdit, "10");
    EXPECT_TRUE(wnd.UpdateData(TRUE));
    EXPECT_EQ(10, nValue);
}

TEST_F(DialogDataExchangeTest, NotificationsWaitWhileControlsAreFilled)
{
    // Symptom: a change handler that reads the controls ran while they were only half filled.
    const auto notify = [&]
    { SendMessage(wnd.m_hWnd, WM_COMMAND, MAKEWPARAM(101, EN_CHANGE), reinterpret_cast<LPARAM>(hEdit)); };
    // Sends the notification from inside the exchange, while UpdateData is filling, as an edit
    // would when its text is set.
    wnd.exchange = [&](CDataExchange*) { notify(); };
    ASSERT_TRUE(wnd.UpdateData(FALSE));
    EXPECT_EQ(0, wnd.m_nChanges);
    notify();
    // The count is 1, not 2: the notification sent during filling is dropped rather than delivered
    // later.
    EXPECT_EQ(1, wnd.m_nChanges);
}

TEST_F(DialogDataExchangeTest, ControlsAreAttachedOnceAndMissingOnesAreReported)
{
    CWnd control;
    wnd.exchange = [&](CDataExchange* pDX) { DDX_Control(pDX, 101, control); };
    ASSERT_TRUE(wnd.UpdateData(FALSE));
    EXPECT_EQ(hEdit, control.m_hWnd);
    // A second pass meets a control that is already attached and must succeed without attaching it
    // again.
    EXPECT_TRUE(wnd.UpdateData(TRUE));
    wnd.exchange = [&](CDataExchange* pDX)
    {
        CString s;
        // No control has the ID 999, so the exchange fails and UpdateData returns FALSE.
        DDX_Text(pDX, 999, s);
    };
    EXPECT_FALSE(wnd.UpdateData(TRUE));
    // control is a local and dies before wnd, the parent of the edit. Letting go of the handle
    // first keeps its destructor away from a window it does not own.
    control.UnsubclassWindow();
}
