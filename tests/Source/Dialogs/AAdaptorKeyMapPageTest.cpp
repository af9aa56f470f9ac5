// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the script key page and the key map's texts: the key-capture edit on control 1012
// (modifiers until a key completes the combination, a new key-down starting over), the page of a
// sheet without key manager ending at once with Cancel, and key descriptions read by their words
// with blanks only.
#include "Dialogs/AAdaptorKeyMapPage.h"

#include "Dialogs/AAdaptorKeyManager.h"
#include "Source/ProgramResourcesTest.h"

#include "ui/CPropertySheet.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Checks how key descriptions, the key-capture edit and the page's stored combination agree. The
// two sheet tests set a modal-loop hook that acts as the user inside DoModal, so the outcome is
// read from the hook's checks and from DoModal's result.
class AAdaptorKeyMapPageTest : public ProgramResourcesTest
{
protected:
    void TearDown() override
    {
        // The hooks capture locals of the test body by reference, so none may outlive its test.
        AfxSetModalLoopHook({});
        ProgramResourcesTest::TearDown();
    }
};
} // namespace

TEST_F(AAdaptorKeyMapPageTest, DescriptionsAreReadByTheirWordsWithBlanks)
{
    // Words may come in any order, but the text names Ctrl, then Alt, then Shift: " ALT  CTRL 113"
    // gives Ctrl+Alt+F2. A word counts only with its leading blank.
    const struct
    {
        const char* data;
        const char* keyText;
    } cases[] = {
        {" CTRL  SHIFT 116", "Ctrl+Shift+F5"},
        {" ALT  CTRL 113", "Ctrl+Alt+F2"},
        {" SHIFT  ALT 65", "Alt+Shift+A"},
        {"112", "F1"},
        {"CTRL116", ""}, // no word, and atoi reads 0
        {" CTRL116", ""},
        {" CTRL 0116", "Ctrl+F5"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(AAdaptorKeyManager::KeyTextFromData(c.data), c.keyText) << c.data;
    // An empty text alone would not show whether Ctrl was recognised, so the parsed parts are
    // checked too.
    const AAdaptorKeyManager::Binding binding = AAdaptorKeyManager::ParseData("CTRL116");
    EXPECT_FALSE(binding.bCtrl);
    EXPECT_EQ(binding.wKey, 0);
    // Each word carries a blank on both sides, hence the two blanks between CTRL and SHIFT.
    EXPECT_STREQ(AAdaptorKeyManager::BuildKeyData(FALSE, TRUE, TRUE, VK_F5), " CTRL  SHIFT 116");
}

TEST_F(AAdaptorKeyMapPageTest, TheKeyEditTakesOneCombinationAndStartsOverOnTheNextKey)
{
    AAdaptorKeyManager manager;
    AAdaptorKeyMapPage page(&manager);
    CPropertySheet sheet("Define key for adaptor script");
    sheet.AddPage(&page);
    // The page's controls are reached from the hook because they exist only once DoModal has
    // created the sheet.
    AfxSetModalLoopHook(
        [&](CWnd*)
        {
            CWnd* pField = page.GetDlgItem(AAdaptorKeyMapPage::kKeyField);
            ASSERT_EQ(pField, &page.GetKeyEdit());
            CString caption;
            KeyboardEdit& edit = page.GetKeyEdit();
            EXPECT_TRUE(edit.TakeKeyMessage(WM_KEYDOWN, VK_CONTROL));
            EXPECT_TRUE(edit.TakeKeyMessage(WM_KEYDOWN, VK_SHIFT));
            // No key has completed the combination yet, so releasing Shift drops it; after F5 the
            // same kind of release changes nothing.
            EXPECT_TRUE(edit.TakeKeyMessage(WM_KEYUP, VK_SHIFT)) << "a released modifier leaves it";
            EXPECT_FALSE(page.IsShift());
            EXPECT_TRUE(edit.TakeKeyMessage(WM_KEYDOWN, VK_SHIFT));
            EXPECT_TRUE(edit.TakeKeyMessage(WM_KEYDOWN, VK_F5));
            EXPECT_TRUE(edit.TakeKeyMessage(WM_KEYUP, VK_F5));
            EXPECT_TRUE(edit.TakeKeyMessage(WM_KEYUP, VK_CONTROL)) << "the complete combination stays";
            EXPECT_EQ(page.GetKey(), VK_F5);
            EXPECT_TRUE(page.IsCtrl());
            EXPECT_TRUE(page.IsShift());
            EXPECT_FALSE(page.IsAlt());
            CString shown;
            edit.GetWindowText(shown);
            EXPECT_NE(shown.Find("F5"), -1) << shown;
            EXPECT_FALSE(edit.TakeKeyMessage(WM_CHAR, 'a'));

            // Alt+Escape through the system key messages: the earlier combination is gone.
            EXPECT_TRUE(edit.TakeKeyMessage(WM_SYSKEYDOWN, VK_MENU));
            // Alt going down after a complete combination clears F5, Ctrl and Shift first, leaving
            // key 0 until the next non-modifier key.
            EXPECT_EQ(page.GetKey(), 0);
            EXPECT_FALSE(page.IsCtrl());
            EXPECT_TRUE(edit.TakeKeyMessage(WM_SYSKEYDOWN, VK_ESCAPE));
            EXPECT_EQ(page.GetKey(), VK_ESCAPE);
            EXPECT_TRUE(page.IsAlt());
            sheet.PressButton(PSBTN_OK);
        });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The combination is still readable from the page after the sheet has closed.
    EXPECT_EQ(page.GetKey(), VK_ESCAPE);
}

TEST_F(AAdaptorKeyMapPageTest, APageWithoutKeyManagerEndsTheSheetWithCancel)
{
    // Creation through the runtime class passes no key manager, unlike the constructor call in the
    // test above.
    std::unique_ptr<CObject> pObject(RUNTIME_CLASS(AAdaptorKeyMapPage)->CreateObject());
    auto* pPage = dynamic_cast<AAdaptorKeyMapPage*>(pObject.get());
    ASSERT_NE(pPage, nullptr);
    CPropertySheet sheet("Define key for adaptor script");
    sheet.AddPage(pPage);
    BOOL bWaited = FALSE;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            // Runs only if the sheet enters its modal loop.
            bWaited = TRUE;
            pWnd->SendMessage(WM_COMMAND, IDOK);
        });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(bWaited) << "the sheet never waited for the user";
    // Detaches the page while pObject still owns it.
    sheet.RemovePage(pPage);
}
