// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the XMessageBox kit: the buttons each style builds, custom buttons, the check box
// and its bit in the answer, the real dialog driven like a user, and a box nobody can see.
#include "ui/XMessageBox.h"
#include "ui/XMessageBoxTestHooks.h"

#include "WindowTestSupport.h"

#include "core/WinError.h"

#include <string>
#include <vector>

namespace
{
class XMessageBoxTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AfxClearXMessageBoxRecords();
    }
    void TearDown() override
    {
        AfxSetXMessageBoxHook({});
        AfxSetXMessageBoxDriver({});
        UiTest::TearDown();
    }
};

std::string texts(const XMESSAGEBOX_RECORD& box)
{
    std::string all;
    for (const CString& text : box.buttonTexts)
        all += std::string(all.empty() ? "" : "|") + text.GetString();
    return all;
}
} // namespace

TEST_F(XMessageBoxTest, StyleBitsAddButtonsAndACheckBox)
{
    const struct
    {
        UINT style;
        const char* buttons;
        int defaultAnswer;
        const char* checkBox;
    } cases[] = {
        {MB_OK, "OK", IDOK, ""},
        {MB_YESNO | MB_YESTOALL, "&Yes|Yes to &All|&No", IDYES, ""},
        {MB_YESNOCANCEL | MB_YESTOALL | MB_NOTOALL | MB_DEFBUTTON3, "&Yes|Yes to &All|&No|No to A&ll|Cancel",
         IDNO, ""},
        {MB_YESNO | MB_DONOTASKAGAIN, "&Yes|&No", IDYES, "Don't ask me again"},
        {MB_OKCANCEL | MB_DONOTTELLAGAIN | MB_DEFBUTTON2, "OK|Cancel", IDCANCEL, "Don't tell me again"},
        {MB_OK | MB_DONOTSHOWAGAIN | MB_DEFBUTTON4, "OK", IDOK, "Never show this message again ..."},
    };
    std::vector<XMESSAGEBOX_RECORD> seen;
    AfxSetXMessageBoxHook(
        [&](const XMESSAGEBOX_RECORD& box)
        {
            seen.push_back(box);
            return box.nDefault;
        });
    for (const auto& c : cases)
    {
        seen.clear();
        EXPECT_EQ(XMessageBox(nullptr, "Text", "Title", c.style), c.defaultAnswer);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(texts(seen[0]), c.buttons) << std::hex << c.style;
        EXPECT_EQ(seen[0].strCheckBox, c.checkBox) << std::hex << c.style;
    }
}

TEST_F(XMessageBoxTest, CustomButtonsAndTheTickedCheckBoxComeBackInTheAnswer)
{
    XMSGBOXPARAMS params;
    params.strCustomButtons = "&Save\nDiscard\nKeep both";
    params.strCheckBoxText = "Remember this choice";
    params.nDefaultButton = IDCUSTOM2;
    AfxSetXMessageBoxHook(
        [](const XMESSAGEBOX_RECORD& box)
        {
            EXPECT_EQ(box.buttons, (std::vector<int>{IDCUSTOM1, IDCUSTOM2, IDCUSTOM3}));
            EXPECT_EQ(box.nDefault, IDCUSTOM2);
            return IDCUSTOM3 | MB_DONOTASKAGAIN;
        });
    EXPECT_EQ(XMessageBox(nullptr, "Save the file?", "Editor", MB_YESNO | MB_DONOTASKAGAIN, &params),
              IDCUSTOM3 | MB_DONOTASKAGAIN);
    const std::vector<XMESSAGEBOX_RECORD> records = AfxGetXMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].strCheckBox, "Remember this choice");
    EXPECT_EQ(records[0].strTitle, "Editor");
}

TEST_F(XMessageBoxTest, ShownBoxAnswersTheButtonPressedAndTheCheckBox)
{
    const struct
    {
        const char* id;
        std::function<void(XMESSAGEBOX_DRIVE&)> user;
        int result;
    } cases[] = {
        {"yes to all", [](XMESSAGEBOX_DRIVE& d) { d.Press(IDYESTOALL); }, IDYESTOALL},
        {"ticked, then no",
         [](XMESSAGEBOX_DRIVE& d)
         {
             d.ClickCheckBox();
             d.Press(IDNO);
         },
         IDNO | MB_DONOTASKAGAIN},
        {"escape with cancel", [](XMESSAGEBOX_DRIVE& d) { d.PressEscape(); }, IDCANCEL},
        {"left open", [](XMESSAGEBOX_DRIVE&) {}, IDYES},
    };
    for (const auto& c : cases)
    {
        AfxSetXMessageBoxDriver(c.user);
        EXPECT_EQ(XMessageBox(nullptr, "Replace?", "Files", MB_YESNOCANCEL | MB_YESTOALL | MB_DONOTASKAGAIN),
                  c.result)
            << c.id;
    }
}

TEST_F(XMessageBoxTest, NobodyToSeeItMeansTheDefaultButtonUnticked)
{
    EXPECT_EQ(XMessageBox(nullptr, "Text", nullptr, MB_YESNO | MB_DEFBUTTON2 | MB_DONOTASKAGAIN), IDNO);
    const std::vector<XMESSAGEBOX_RECORD> records = AfxGetXMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].strTitle, "Error");
    SetLastError(0);
    EXPECT_EQ(XMessageBox(nullptr, "Text", "Title", 0x0000000F), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}
