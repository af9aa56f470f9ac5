// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of document templates: the fields of the doc string, how well a file suits a template,
// the shared menu and accelerators a template loads with its resource id, the file types the
// application enters for its templates, and the start of the OLE layer.
#include "DocViewTestSupport.h"

#include "core/Modules.h"
#include "core/Registry.h"
#include "ui/AfxOle.h"
#include "ui/OleInterfaces.h"
#include "ui/OleTestHooks.h"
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

namespace
{
CString ClassesDefault(const char* pszKey)
{
    char text[1024] = "";
    LONG cb = sizeof text;
    if (::RegQueryValue(HKEY_CLASSES_ROOT, pszKey, text, &cb) != ERROR_SUCCESS)
        return "<missing>";
    return text;
}
} // namespace

// The file types of the templates reach HKEY_CLASSES_ROOT; an extension that another program's
// type owns stays with it, and a template without a file-type id writes nothing.
TEST(CWinAppShellTest, RegisteringFileTypesWritesTheTypesOfTheTemplates)
{
    CWinApp app("ShellTypes");
    auto* pSql = new CMultiDocTemplate(0, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CNoteFrame),
                                       RUNTIME_CLASS(CNoteView));
    pSql->m_strDocStrings = "\nSQL\nSQL file\nSQL files (*.sql)\n.sql;.pls\nTarvik.Profil\nTarvik Profil";
    auto* pPlain = new CMultiDocTemplate(0, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CNoteFrame),
                                         RUNTIME_CLASS(CNoteView));
    pPlain->m_strDocStrings = "\nSession";
    app.AddDocTemplate(pSql);
    app.AddDocTemplate(pPlain);
    ASSERT_EQ(::RegSetValue(HKEY_CLASSES_ROOT, ".pls", REG_SZ, "Other.Editor", 0), ERROR_SUCCESS);

    app.EnableShellOpen();
    EXPECT_TRUE(app.IsShellOpenEnabled());
    app.RegisterShellFileTypes(TRUE);

    char program[4096] = "";
    ASSERT_GT(::GetModuleFileName(nullptr, program, sizeof program), 0u);
    const CString strQuoted = CString("\"") + program + "\"";
    EXPECT_EQ(ClassesDefault("Tarvik.Profil"), "Tarvik Profil");
    EXPECT_EQ(ClassesDefault("Tarvik.Profil\\DefaultIcon"), CString(program) + ",1");
    EXPECT_EQ(ClassesDefault("Tarvik.Profil\\shell\\open\\command"), strQuoted + " \"%1\"");
    EXPECT_EQ(ClassesDefault("Tarvik.Profil\\shell\\print\\command"), strQuoted + " /p \"%1\"");
    EXPECT_EQ(ClassesDefault(".sql"), "Tarvik.Profil");
    EXPECT_EQ(ClassesDefault(".pls"), "Other.Editor");
    EXPECT_EQ(ClassesDefault("Session"), "<missing>");
    HKEY hNew = nullptr;
    ASSERT_EQ(::RegOpenKey(HKEY_CLASSES_ROOT, ".sql\\ShellNew", &hNew), ERROR_SUCCESS);
    DWORD type = 0;
    EXPECT_EQ(::RegQueryValueEx(hNew, "NullFile", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_SZ));
    ::RegCloseKey(hNew);

    // Registering again (every start does) changes nothing.
    app.RegisterShellFileTypes();
    EXPECT_EQ(ClassesDefault(".sql"), "Tarvik.Profil");
    EXPECT_EQ(ClassesDefault(".pls"), "Other.Editor");
}

TEST(AfxOleInitTest, StartsOnceAndFailsOnlyThroughItsHook)
{
    // Every real start is ended and the hook removed on the way out, so that the tests after this
    // one in the same process find the OLE layer not started (OleInitialize answers S_OK again).
    struct Restore
    {
        int starts = 0;
        ~Restore()
        {
            AfxSetOleInitHook({});
            while (starts-- > 0)
                OleUninitialize();
        }
    } restore;
    EXPECT_TRUE(AfxOleInit());
    ++restore.starts;
    EXPECT_TRUE(AfxOleInit()) << "a second start is a success too";
    ++restore.starts;
    AfxSetOleInitHook([] { return FALSE; });
    EXPECT_FALSE(AfxOleInit());
    AfxSetOleInitHook({});
    EXPECT_TRUE(AfxOleInit());
    ++restore.starts;
    EXPECT_EQ(OleInitialize(nullptr), S_FALSE) << "started three times";
    OleUninitialize();
}
