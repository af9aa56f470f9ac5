// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the document bases: a new or opened document refreshes the main frame's window tabs,
// a failed open leaves them alone, nothing is ever stored; the browse document is the editor
// document under a class of its own.
#include "ResultView/ABrowseDoc.h"
#include "Frames/ADocument.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "support/TestSupport.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Runs the document code against a started program. The tests read the main frame's child-window
// flag: it is raised by hand before a call, and finding it lowered afterwards means the call
// refreshed the window tabs.
class ADocumentTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
    }
    void TearDown() override
    {
        // Google Test runs TearDown even when an assertion in SetUp stops it early, so the frame
        // may still be null here.
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    static std::unique_ptr<CDocument> makeDocument()
    {
        // Created through the run-time class, the way a document template does it; the unique_ptr
        // takes ownership because no template or frame holds the document.
        return std::unique_ptr<CDocument>(static_cast<CDocument*>(RUNTIME_CLASS(ADocument)->CreateObject()));
    }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
};
} // namespace

TEST_F(ADocumentTest, NewAndOpenedDocumentsRefreshTheWindowTabsAFailedOpenDoesNot)
{
    std::unique_ptr<CDocument> pDocument = makeDocument();
    m_pMain->SetChildWindowCreated();
    ASSERT_TRUE(m_pMain->IsChildWindowCreated());
    EXPECT_TRUE(pDocument->OnNewDocument());
    EXPECT_FALSE(m_pMain->IsChildWindowCreated()) << "the tabs were refreshed";

    const std::string path = tarvik::test::SettingsFolder() + "/monitor.dat";
    ASSERT_TRUE(tarvik::test::WriteFile(path, "whatever a monitor keeps"));
    m_pMain->SetChildWindowCreated();
    EXPECT_TRUE(pDocument->OnOpenDocument(path.c_str()));
    EXPECT_FALSE(m_pMain->IsChildWindowCreated());

    // The successful open lowered the flag, so it has to be raised again; otherwise the last check
    // could not tell an untouched flag from a refreshed one.
    m_pMain->SetChildWindowCreated();
    EXPECT_FALSE(pDocument->OnOpenDocument((tarvik::test::SettingsFolder() + "/missing.dat").c_str()));
    EXPECT_TRUE(m_pMain->IsChildWindowCreated()) << "a failed open leaves the tabs alone";
}

TEST_F(ADocumentTest, NothingIsStored)
{
    std::unique_ptr<CDocument> pDocument = makeDocument();
    const std::string path = tarvik::test::SettingsFolder() + "/stored.dat";
    // The save has to report success although the file reads back as empty text.
    ASSERT_TRUE(pDocument->OnSaveDocument(path.c_str()));
    EXPECT_EQ(tarvik::test::ReadFile(path), "");
}

TEST_F(ADocumentTest, BrowseDocumentIsTheEditorDocumentUnderItsOwnClass)
{
    EXPECT_TRUE(RUNTIME_CLASS(ABrowseDoc)->IsDerivedFrom(RUNTIME_CLASS(CSampleDoc)));
    EXPECT_NE(RUNTIME_CLASS(ABrowseDoc), RUNTIME_CLASS(CSampleDoc));
    // CreateObject returns a plain CObject pointer, so the cast shows which class was really
    // built.
    std::unique_ptr<CObject> pDocument(RUNTIME_CLASS(ABrowseDoc)->CreateObject());
    EXPECT_NE(dynamic_cast<ABrowseDoc*>(pDocument.get()), nullptr);
}
