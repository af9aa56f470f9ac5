// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of document templates: the fields of the doc string, how well a file suits a template,
// and the shared menu and accelerators a template loads with its resource id.
#include "DocViewTestSupport.h"

#include "ui/WinAccel.h"
#include "ui/WinMenu.h"

TEST(CDocTemplateTest, DocStringFieldsAreTheLinesOfTheResourceString)
{
    CMultiDocTemplate full(0, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CNoteFrame), RUNTIME_CLASS(CNoteView));
    full.m_strDocStrings = "Editor\nSQL\nSQL file\nSQL files (*.sql)\n.sql\nTarvik.Profil\nTarvik profile";
    CMultiDocTemplate shortOne(0, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CNoteFrame),
                               RUNTIME_CLASS(CNoteView));
    shortOne.m_strDocStrings = "\nSession";
    struct Case
    {
        const char* id;
        CDocTemplate* pTemplate;
        CDocTemplate::DocStringIndex index;
        BOOL expectFound;
        const char* expectText;
    };
    const Case cases[] = {
        {"window title", &full, CDocTemplate::windowTitle, TRUE, "Editor"},
        {"document name", &full, CDocTemplate::docName, TRUE, "SQL"},
        {"file-new name", &full, CDocTemplate::fileNewName, TRUE, "SQL file"},
        {"filter name", &full, CDocTemplate::filterName, TRUE, "SQL files (*.sql)"},
        {"filter extension", &full, CDocTemplate::filterExt, TRUE, ".sql"},
        {"file type id", &full, CDocTemplate::regFileTypeId, TRUE, "Tarvik.Profil"},
        {"file type name (last field)", &full, CDocTemplate::regFileTypeName, TRUE, "Tarvik profile"},
        {"empty first field", &shortOne, CDocTemplate::windowTitle, TRUE, ""},
        {"second of two fields", &shortOne, CDocTemplate::docName, TRUE, "Session"},
        {"past the last field", &shortOne, CDocTemplate::filterExt, FALSE, ""},
    };
    for (const Case& c : cases)
    {
        CString text = "stale";
        EXPECT_EQ(c.pTemplate->GetDocString(text, c.index), c.expectFound) << c.id;
        EXPECT_EQ(text, c.expectText) << c.id;
    }
}

TEST_F(DocViewTest, AFileSuitsTheTemplateOfItsExtension)
{
    CDocument* pMatch = nullptr;
    EXPECT_EQ(m_pNotes->MatchDocType("/tmp/a.nte", pMatch), CDocTemplate::yesAttemptNative);
    EXPECT_EQ(m_pNotes->MatchDocType("/tmp/A.NTE", pMatch), CDocTemplate::yesAttemptNative);
    EXPECT_EQ(m_pNotes->MatchDocType("/tmp/a.sht", pMatch), CDocTemplate::yesAttemptForeign);
    CDocument* pDoc = NewDocument(m_pNotes);
    pDoc->SetPathName("/tmp/open.nte", FALSE);
    EXPECT_EQ(m_pNotes->MatchDocType("/tmp/open.nte", pMatch), CDocTemplate::yesAlreadyOpen);
    EXPECT_EQ(pMatch, pDoc);
}

TEST_F(DocViewTest, ATemplateLoadsTheMenuAndAcceleratorsOfItsResourceId)
{
    ASSERT_NE(m_pNotes->m_hMenuShared, nullptr);
    TCHAR text[64] = "";
    ::GetMenuString(m_pNotes->m_hMenuShared, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Note");
    ASSERT_NE(m_pNotes->m_hAccelTable, nullptr);
    EXPECT_EQ(::CopyAcceleratorTable(m_pNotes->m_hAccelTable, nullptr, 0), 1);
    EXPECT_EQ(m_pSheets->m_hAccelTable, nullptr); // the sheet resource has none
}
