// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the about dialog: its template, the version and link texts, and the free-resource
// fields, which show "n/a" on a system that reports no figures (as this one).
#include "AAboutDlg.h"

#include "Base/AProgramVersion.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/CResourceScript.h"
#include "ui/WinControls.h"

#include "Source/ProgramResourcesTest.h"

#include <gtest/gtest.h>

namespace
{
class AAboutDlgTest : public ProgramResourcesTest
{
protected:
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        ProgramResourcesTest::TearDown();
        AfxSetResourceLanguage("ENGLISH");
    }
};

struct Seen
{
    CString caption, version, web;
    CString fields[3];
    BOOL readOnly[3] = {};
    BOOL okButton = FALSE;
};

// Runs the dialog modally, notes what it shows and closes it with OK.
Seen runAbout()
{
    Seen seen;
    AfxSetModalLoopHook(
        [&seen](CWnd* pWnd)
        {
            pWnd->GetWindowText(seen.caption);
            pWnd->GetDlgItemText(1523, seen.version);
            pWnd->GetDlgItemText(1088, seen.web);
            const int ids[] = {1506, 1012, 1013};
            for (int i = 0; i < 3; ++i)
            {
                pWnd->GetDlgItemText(ids[i], seen.fields[i]);
                CWnd* field = pWnd->GetDlgItem(ids[i]);
                seen.readOnly[i] = field && (field->GetStyle() & ES_READONLY);
            }
            seen.okButton = pWnd->GetDlgItem(IDOK) != nullptr;
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    AAboutDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    return seen;
}
} // namespace

TEST_F(AAboutDlgTest, ShowsVersionLinkAndUnavailableResources)
{
    for (const std::string& error : AfxGetResourceScriptErrors())
        EXPECT_EQ(error.find("281.rc"), std::string::npos) << error;
    const Seen seen = runAbout();
    CString product, file;
    AProgramVersion::GetVersionStrings(product, file);
    EXPECT_EQ(seen.caption, "Information about TarvikSQL");
    EXPECT_EQ(seen.version, "TarvikSQL Version 1.41 (build " + AProgramVersion::GetBuildVersion() + ")");
    EXPECT_EQ(seen.web, AAboutDlg::GetWebTarget());
    EXPECT_EQ(AAboutDlg::GetContactTarget().Left(7), "mailto:");
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(seen.fields[i], "n/a") << i;
        EXPECT_TRUE(seen.readOnly[i]) << i;
    }
    EXPECT_TRUE(seen.okButton);
}

TEST_F(AAboutDlgTest, UnavailableTextFollowsTheLanguage)
{
    AfxSetResourceLanguage("GERMAN");
    const Seen seen = runAbout();
    for (const CString& field : seen.fields)
        EXPECT_EQ(field, "k. A.");
}
