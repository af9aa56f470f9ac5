// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the syntax-definition dialogs in the started program, on a temporary syntax folder:
// the installation dialog's entries (unique names, the new keyword file, Apply, Enable, Disable,
// Delete, the double click), the readers of EditPlus, TextPad and UltraEdit files on the
// fixtures of tests/data/Dialogs/syntax, the import into a new entry, the definition dialog's
// keyword list and when it writes its file, names that would leave the folder, and the whole
// road from command 8874 to an editor that colours the new keyword.
#include "SqlEditorTestSupport.h"

#include "DockableWindow/AInstallSyntaxDefDlg.h"
#include "DockableWindow/AInstallSyntaxDlg.h"
#include "Editor/Syntax/ASyntaxClass.h"
#include "Registry/ARegistry.h"
#include "support/TestSupport.h"

#include "ui/CEdit.h"
#include "ui/WinListView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
using tarvik::test::ReadFile;
using tarvik::test::WriteFile;

const std::string kData = TARVIK_TEST_DATA_DIR "/Dialogs/syntax";

std::string Keywords(const CStringArray& list)
{
    std::string joined;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        joined += (i ? "," : "") + std::string(list[i].GetString());
    return joined;
}

class AInstallSyntaxDlgTest : public SqlEditorTest
{
protected:
    void SetUp() override
    {
        SqlEditorTest::SetUp();
        folder = tarvik::test::MakeTempFolder("syntax");
        ASSERT_TRUE(WriteFile(folder + "/definition.dtd",
                              ReadFile(TARVIK_PROGRAM_RESOURCE_DIR "/../../share/syntax/definition.dtd")));
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
        ASSERT_TRUE(registry.WriteString("Syntax", folder.c_str()));
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                boxes.emplace_back(lpszText);
                return (nType & MB_TYPEMASK) == MB_YESNO ? answer : IDOK;
            });
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        SqlEditorTest::TearDown();
    }
    // SYNTAX.XML with the entries (file, filter, enable flag).
    struct Entry
    {
        const char* pszFile;
        const char* pszFilter;
        const char* pszEnable;
    };
    void WriteIndex(const std::vector<Entry>& entries)
    {
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SyntaxHighlightingDefinition "
            "SYSTEM \"definition.dtd\">\n<SyntaxHighlightingDefinition>\n<Version>1</Version>\n"
            "<SyntaxEntries>\n";
        for (const Entry& entry : entries)
            text += std::string("<SyntaxEntry><Filter>") + entry.pszFilter + "</Filter><SyntaxFile>" +
                    entry.pszFile + "</SyntaxFile><SyntaxDescription>D</SyntaxDescription><Enable>" +
                    entry.pszEnable + "</Enable></SyntaxEntry>\n";
        text += "</SyntaxEntries>\n</SyntaxHighlightingDefinition>\n";
        ASSERT_TRUE(WriteFile(folder + "/SYNTAX.XML", text));
    }
    // A keyword file with the keywords, case-insensitive, "--" line comments.
    void WriteKeywordFile(const std::string& name, const std::vector<std::string>& keywords)
    {
        std::string text = SyntaxFileHead() + "<Version>1.20</Version>\n<KeywordEntries>\n";
        for (const std::string& keyword : keywords)
            text += "<KeywordEntry><Enable>1</Enable><Keyword>" + keyword +
                    "</Keyword><Adaptor>s.bas</Adaptor><AdaptorDisable>0</AdaptorDisable></KeywordEntry>\n";
        text += "</KeywordEntries>\n<CaseSensitive>0</CaseSensitive>\n<LineComment>--</LineComment>\n"
                "<BlockCommentOn>/*</BlockCommentOn>\n<BlockCommentOff>*/</BlockCommentOff>\n"
                "<ExtendedSyntax>#</ExtendedSyntax>\n</SyntaxHighlightingDefinition>\n";
        ASSERT_TRUE(WriteFile(folder + "/" + name, text));
    }
    std::string Index() { return ReadFile(folder + "/SYNTAX.XML"); }
    bool Exists(const std::string& name) { return std::filesystem::exists(folder + "/" + name); }

    // Runs the installation dialog; act works on it while it is shown (Cancel ends it after).
    // The definition dialog, when opened, goes to onDef.
    void Run(const std::function<void(AInstallSyntaxDlg&)>& act, UINT nCommand = 0)
    {
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (auto* pDef = dynamic_cast<AInstallSyntaxDefDlg*>(pWnd))
                {
                    onDef(*pDef);
                    if (::IsWindow(pDef->GetSafeHwnd()) && pDef->ContinueModal())
                        pDef->EndDialog(IDCANCEL);
                }
                else if (auto* pDlg = dynamic_cast<AInstallSyntaxDlg*>(pWnd))
                {
                    act(*pDlg);
                    if (::IsWindow(pDlg->GetSafeHwnd()) && pDlg->ContinueModal())
                        pDlg->EndDialog(IDCANCEL);
                }
            });
        if (nCommand)
        {
            m_pMain->SendMessage(WM_COMMAND, nCommand);
            return;
        }
        AInstallSyntaxDlg dlg;
        dlg.DoModal();
    }
    static void Press(CWnd& dlg, int nId) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0); }
    static bool Enabled(CWnd& dlg, int nId) { return dlg.GetDlgItem(nId)->IsWindowEnabled() != FALSE; }
    static CString Text(CWnd& dlg, int nId)
    {
        CString text;
        dlg.GetDlgItemText(nId, text);
        return text;
    }
    static void Fields(CWnd& dlg, const char* pszFile, const char* pszFilter, const char* pszDescription)
    {
        dlg.SetDlgItemText(AInstallSyntaxDlg::kSyntaxFileId, pszFile);
        dlg.SetDlgItemText(AInstallSyntaxDlg::kExtensionsId, pszFilter);
        dlg.SetDlgItemText(AInstallSyntaxDlg::kDescriptionId, pszDescription);
    }
    static void Select(CListCtrl& list, int nRow)
    {
        list.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    bool Shown(const std::string& text) const
    {
        return std::find(boxes.begin(), boxes.end(), text) != boxes.end();
    }
    ASyntaxClass& Store() { return *m_app.GetSyntaxClass(); }

    std::string folder;
    std::vector<std::string> boxes;
    int answer = IDYES;
    std::function<void(AInstallSyntaxDefDlg&)> onDef = [](AInstallSyntaxDefDlg&) {};
};
} // namespace

// ---- The installation dialog ----

TEST_F(AInstallSyntaxDlgTest, NewMakesTheNameUniqueAndWritesTheEntryAndItsKeywordFile)
{
    struct Case
    {
        std::vector<Entry> entries;
        const char* pszName;
        const char* pszBase;
        const char* pszKeywordFile;
    };
    const Case cases[] = {
        {{{"a.xml", "*.a", "1"}}, "a1.xml", "a1", "A1.XML"},
        {{{"a.xml", "*.a", "1"}, {"A1.XML", "*.b", "1"}}, "a12.xml", "a12", "A12.XML"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        WriteIndex(c.entries);
        boxes.clear();
        CString base;
        Run(
            [&](AInstallSyntaxDlg& dlg)
            {
                Fields(dlg, "a.xml", "*.new", "New one");
                EXPECT_TRUE(dlg.AddSyntaxEntry(base));
                EXPECT_EQ(Text(dlg, AInstallSyntaxDlg::kSyntaxFileId), c.pszName);
                EXPECT_EQ(dlg.GetList().GetItemCount(), static_cast<int>(c.entries.size()) + 1);
                EXPECT_EQ(dlg.GetList().GetSelectedItem(), static_cast<int>(c.entries.size()));
            });
        EXPECT_EQ(base, c.pszBase);
        EXPECT_TRUE(Shown(std::string("Would you like to add ") + c.pszName +
                          " as a new syntax highlighting definition file ?"));
        EXPECT_NE(Index().find(std::string("<SyntaxFile>") + c.pszName + "</SyntaxFile>"), std::string::npos);
        // The keyword file: the upper-cased name in the folder, the skeleton completed by the store.
        const std::string keywords = ReadFile(folder + "/" + c.pszKeywordFile);
        EXPECT_NE(keywords.find("<!-- edited with TarvikSQL 1.20 -->"), std::string::npos);
        EXPECT_NE(keywords.find("<ExtendedSyntax>"), std::string::npos);
        std::filesystem::remove(folder + "/" + c.pszKeywordFile);
    }
}

TEST_F(AInstallSyntaxDlgTest, TheSkeletonHasTwelveLinesEndedByLineFeeds)
{
    const std::string path = folder + "/S.XML";
    ASSERT_TRUE(AInstallSyntaxDlg::WriteKeywordSkeleton(path.c_str()));
    EXPECT_EQ(ReadFile(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!-- edited with TarvikSQL 1.20 -->\n"
                              "<!DOCTYPE SyntaxHighlightingDefinition SYSTEM \"definition.dtd\">\n"
                              "<SyntaxHighlightingDefinition>\n"
                              "\t<Version>1.20</Version>\n"
                              "   <KeywordEntries/>\n"
                              "\t<CaseSensitive> </CaseSensitive>\n"
                              "\t<LineComment> </LineComment>\n"
                              "\t<BlockCommentOn> </BlockCommentOn>\n"
                              "\t<BlockCommentOff> </BlockCommentOff>\n"
                              "\t<ExtendedSyntax> </ExtendedSyntax>\n"
                              "</SyntaxHighlightingDefinition>\n");
}

TEST_F(AInstallSyntaxDlgTest, NewAnsweredNoOrWithAnEmptyFieldWritesNothing)
{
    WriteIndex({{"a.xml", "*.a", "1"}});
    const std::string before = Index();
    answer = IDNO;
    Run(
        [&](AInstallSyntaxDlg& dlg)
        {
            Fields(dlg, "b.xml", "*.b", "B");
            Press(dlg, AInstallSyntaxDlg::kNewId);
            Fields(dlg, "c.xml", "", "C");
            Press(dlg, AInstallSyntaxDlg::kNewId);
            EXPECT_EQ(dlg.GetList().GetItemCount(), 1);
        });
    EXPECT_EQ(Index(), before);
    EXPECT_FALSE(Exists("B.XML"));
    EXPECT_TRUE(Shown("Please enter the syntax filename, the filter and the description\n for entering a new "
                      "syntax highlighting file."));
}

TEST_F(AInstallSyntaxDlgTest, ApplyChangesOnlyTheSelectedEntryAndNeverTheFile)
{
    WriteIndex({{"x.xml", "*.x", "1"}, {"y.xml", "*.y", "1"}});
    WriteKeywordFile("X.XML", {"k"});
    const std::string before = Index();
    Run(
        [&](AInstallSyntaxDlg& dlg)
        {
            EXPECT_FALSE(Enabled(dlg, AInstallSyntaxDlg::kApplyId));
            Fields(dlg, "z.xml", "*.z", "Z");
            dlg.OnApply(); // no row selected
            EXPECT_EQ(Index(), before);
            Select(dlg.GetList(), 0);
            EXPECT_EQ(Text(dlg, AInstallSyntaxDlg::kSyntaxFileId), "x.xml");
            EXPECT_TRUE(Enabled(dlg, AInstallSyntaxDlg::kApplyId));
            Fields(dlg, "z.xml", "*.z", "Z");
            Press(dlg, AInstallSyntaxDlg::kApplyId);
            EXPECT_EQ(dlg.GetList().GetSelectedItem(), 0);
            EXPECT_EQ(dlg.GetList().GetItemText(0, 1), "z.xml");
        });
    EXPECT_NE(Index().find("<SyntaxFile>z.xml</SyntaxFile><SyntaxDescription>Z"), std::string::npos);
    EXPECT_NE(Index().find("<SyntaxFile>y.xml</SyntaxFile>"), std::string::npos);
    EXPECT_TRUE(Exists("X.XML"));
    EXPECT_FALSE(Exists("Z.XML"));
    EXPECT_FALSE(Exists("z.xml"));
}

TEST_F(AInstallSyntaxDlgTest, EnableAndDisableSaveAndSelectTheRowAgain)
{
    WriteIndex({{"x.xml", "*.x", "1"}, {"y.xml", "*.y", "0"}});
    Run(
        [&](AInstallSyntaxDlg& dlg)
        {
            AListCtrl& list = dlg.GetList();
            EXPECT_EQ(list.GetCellData(0, 0)->nImage, AInstallSyntaxDlg::kEnabledImage);
            EXPECT_EQ(list.GetCellData(1, 0)->nImage, AInstallSyntaxDlg::kDisabledImage);
            Select(list, 0);
            EXPECT_FALSE(Enabled(dlg, AInstallSyntaxDlg::kEnableId));
            EXPECT_TRUE(Enabled(dlg, AInstallSyntaxDlg::kDisableId));
            Press(dlg, AInstallSyntaxDlg::kDisableId);
            EXPECT_EQ(list.GetSelectedItem(), 0);
            EXPECT_EQ(list.GetCellData(0, 0)->nImage, AInstallSyntaxDlg::kDisabledImage);
            EXPECT_TRUE(Enabled(dlg, AInstallSyntaxDlg::kEnableId));
            EXPECT_NE(Index().find("<SyntaxFile>x.xml</SyntaxFile><SyntaxDescription>D</SyntaxDescription>"
                                   "<Enable>0</Enable>"),
                      std::string::npos);
            Select(list, 1);
            Press(dlg, AInstallSyntaxDlg::kEnableId);
            EXPECT_EQ(list.GetSelectedItem(), 1);
            EXPECT_EQ(list.GetCellData(1, 0)->nImage, AInstallSyntaxDlg::kEnabledImage);
        });
    EXPECT_NE(Index().find("<SyntaxFile>y.xml</SyntaxFile><SyntaxDescription>D</SyntaxDescription>"
                           "<Enable>1</Enable>"),
              std::string::npos);
}

TEST_F(AInstallSyntaxDlgTest, DeleteAsksAndRemovesTheEntryWithItsFile)
{
    WriteIndex({{"x.xml", "*.x", "1"}});
    WriteKeywordFile("X.XML", {"k"});
    const std::string before = Index();
    Run(
        [&](AInstallSyntaxDlg& dlg)
        {
            Select(dlg.GetList(), 0);
            answer = IDNO;
            Press(dlg, AInstallSyntaxDlg::kDeleteId);
            EXPECT_TRUE(
                Shown("Are you sure you want to delete the selected syntax highlighting\nfile x.xml ?"));
            EXPECT_EQ(Index(), before);
            answer = IDYES;
            Press(dlg, AInstallSyntaxDlg::kDeleteId);
            EXPECT_EQ(dlg.GetList().GetItemCount(), 0);
            EXPECT_EQ(dlg.GetList().GetSelectedItem(), -1);
        });
    EXPECT_EQ(Index().find("<SyntaxEntry>"), std::string::npos);
    EXPECT_FALSE(Exists("X.XML")) << "the entry's name finds the file in any letter case";
}

TEST_F(AInstallSyntaxDlgTest, EditAndADoubleClickOpenTheDefinitionOfTheFields)
{
    WriteIndex({{"x.xml", "*.x", "1"}});
    WriteKeywordFile("X.XML", {"alpha", "beta"});
    std::vector<std::string> shown;
    onDef = [&](AInstallSyntaxDefDlg& def)
    {
        shown.push_back(std::string(Text(def, AInstallSyntaxDefDlg::kSyntaxFileId)) + ":" +
                        std::to_string(def.GetList().GetItemCount()));
    };
    Run(
        [&](AInstallSyntaxDlg& dlg)
        {
            Select(dlg.GetList(), 0);
            dlg.SendMessage(WM_COMMAND, AListCtrl::kDoubleClickCommand);
            Press(dlg, AInstallSyntaxDlg::kEditId);
        });
    EXPECT_EQ(shown, (std::vector<std::string>{"x.xml:2", "x.xml:2"}));
}

TEST_F(AInstallSyntaxDlgTest, NamesThatLeaveTheSyntaxFolderAreRefused)
{
    const std::string outside = folder + "/../outside-" + std::to_string(::getpid()) + ".xml";
    ASSERT_TRUE(WriteFile(outside, "keep"));
    // SYNTAX.XML edited by hand may name anything.
    WriteIndex({{("../" + std::filesystem::path(outside).filename().string()).c_str(), "*.o", "1"}});
    const std::string before = Index();
    Run(
        [&](AInstallSyntaxDlg& dlg)
        {
            for (const char* pszName : {"../x.xml", "a/b.xml", "a\\b.xml", "x..xml"})
            {
                boxes.clear();
                Fields(dlg, pszName, "*.x", "X");
                Press(dlg, AInstallSyntaxDlg::kNewId);
                EXPECT_EQ(boxes, (std::vector<std::string>{"Please enter a valid filename."})) << pszName;
            }
            EXPECT_EQ(Index(), before);
            Select(dlg.GetList(), 0);
            Fields(dlg, "../y.xml", "*.y", "Y");
            boxes.clear();
            Press(dlg, AInstallSyntaxDlg::kApplyId);
            EXPECT_EQ(boxes, (std::vector<std::string>{"Please enter a valid filename."}));
            EXPECT_EQ(Index(), before);
            Select(dlg.GetList(), 0);
            Press(dlg, AInstallSyntaxDlg::kDeleteId);
            EXPECT_EQ(dlg.GetList().GetItemCount(), 0);
        });
    EXPECT_EQ(ReadFile(outside), "keep");
    std::filesystem::remove(outside);
}

// ---- The readers ----

TEST_F(AInstallSyntaxDlgTest, TheReadersTakeTitleFilterCommentsCaseAndKeywords)
{
    struct Case
    {
        const char* pszId;
        BOOL (*read)(const CString&, AInstallSyntaxDlg::ImportedSyntax&);
        std::string text;
        BOOL bResult;
        const char* pszTitle;
        const char* pszFilter;
        const char* pszComments; // line, block on, block off joined by "|"
        BOOL bCase;
        const char* pszKeywords;
    };
    const Case cases[] = {
        {"EditPlus fixture", AInstallSyntaxDlg::ReadEditPlus, ReadFile(kData + "/c.stx"), TRUE, "Demo",
         "*.???", "//|/*|*/", FALSE, "select,from,select,count"},
        {"EditPlus capital N", AInstallSyntaxDlg::ReadEditPlus, "#TITLE=X Y\n#CASE=N\n", TRUE, "X", "*.???",
         "||", TRUE, ""},
        {"EditPlus empty", AInstallSyntaxDlg::ReadEditPlus, "", FALSE, "", "", "||", TRUE, ""},
        {"TextPad fixture", AInstallSyntaxDlg::ReadTextPad, ReadFile(kData + "/demo.syn"), TRUE,
         " TextPad syntax definitions\n Demo language\n\nC=1", "*.???", "--|/*|*/", FALSE,
         "SELECT,FROM,COUNT"},
        {"TextPad without [Syntax]", AInstallSyntaxDlg::ReadTextPad, "[Keywords 1]\nA\n", FALSE, "", "", "||",
         TRUE, ""},
        {"UltraEdit fixture", AInstallSyntaxDlg::ReadUltraEdit, ReadFile(kData + "/demo.txt"), TRUE, "Demo C",
         "*.C *.CPP *.H", "//|/*|*/", FALSE, "int,char,return"},
        {"UltraEdit one group", AInstallSyntaxDlg::ReadUltraEdit,
         "/L1\"One\" Line Comment = #\n/C1\nint char\n", TRUE, "One", "", "#\n/C1\nint||", TRUE, ""},
        {"UltraEdit blank before the quote", AInstallSyntaxDlg::ReadUltraEdit, "/L1 \"No\"", TRUE, "", "",
         "||", TRUE, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszId);
        AInstallSyntaxDlg::ImportedSyntax record;
        EXPECT_EQ(c.read(CString(c.text.c_str()), record), c.bResult);
        EXPECT_EQ(record.strTitle, c.pszTitle);
        EXPECT_EQ(record.strExtensions, c.pszFilter);
        EXPECT_EQ(record.strLineComment + "|" + record.strBlockCommentOn + "|" + record.strBlockCommentOff,
                  c.pszComments);
        EXPECT_EQ(record.bCaseSensitive, c.bCase);
        EXPECT_EQ(Keywords(record.keywords), c.pszKeywords);
    }
}

TEST_F(AInstallSyntaxDlgTest, AnImportAddsAnEntryWithItsKeywordFile)
{
    WriteIndex({{"C.XML", "*.c", "1"}});
    // A TextPad file from Windows: its line ends are read as line feeds.
    std::string syn = ReadFile(kData + "/demo.syn");
    for (size_t i = 0; (i = syn.find('\n', i)) != std::string::npos; i += 2)
        syn.insert(i, "\r");
    ASSERT_TRUE(WriteFile(folder + "/demo.syn", syn));
    Run(
        [&](AInstallSyntaxDlg& dlg)
        {
            EXPECT_TRUE(
                dlg.ImportForeignSyntaxFile(AInstallSyntaxDlg::kEditPlusType, (kData + "/c.stx").c_str()));
            EXPECT_TRUE(Shown("Would you like to add C1.XML as a new syntax highlighting definition file ?"));
            EXPECT_TRUE(Shown("Please don´t forget to define the extension of the EditPlus syntax file. The "
                              "extension is set to *.???"));
            EXPECT_TRUE(
                dlg.ImportForeignSyntaxFile(AInstallSyntaxDlg::kTextPadType, (folder + "/demo.syn").c_str()));
            EXPECT_EQ(dlg.GetImported().strTitle, " TextPad syntax definitions\n Demo language\n\nC=1");
            EXPECT_TRUE(Shown("Please don´t forget to define the extension of the TextPad syntax file. The "
                              "extension is set to *.???"));
            EXPECT_EQ(dlg.GetList().GetItemCount(), 3);
        });
    const std::string c1 = ReadFile(folder + "/C1.XML");
    EXPECT_NE(c1.find("<Keyword>select</Keyword>"), std::string::npos);
    EXPECT_NE(c1.find("<Keyword>count</Keyword>"), std::string::npos);
    EXPECT_NE(c1.find("<LineComment>//</LineComment>"), std::string::npos);
    EXPECT_NE(c1.find("<CaseSensitive>0</CaseSensitive>"), std::string::npos);
    const std::string demo = ReadFile(folder + "/DEMO.XML");
    EXPECT_NE(demo.find("<Keyword>COUNT</Keyword>"), std::string::npos);
    EXPECT_NE(Index().find("<Filter>*.??"
                           "?</Filter><SyntaxFile>DEMO.XML</SyntaxFile>"),
              std::string::npos);
}

TEST_F(AInstallSyntaxDlgTest, ControlCharactersOfAForeignFileAreLeftOutOfItsKeywords)
{
    // A keyword holding a NUL or another control character came back cut or empty from the keyword
    // file the import wrote.
    WriteIndex({});
    ASSERT_TRUE(
        WriteFile(folder + "/ctl.stx",
                  std::string("#TITLE=Ctl\n#KEYWORD=Reserved words\nse\x01lect\ncou\0nt\n\x0e\x1f\n", 53)));
    Run(
        [&](AInstallSyntaxDlg& dlg)
        {
            EXPECT_TRUE(
                dlg.ImportForeignSyntaxFile(AInstallSyntaxDlg::kEditPlusType, (folder + "/ctl.stx").c_str()));
        });
    const std::string ctl = ReadFile(folder + "/CTL.XML");
    EXPECT_NE(
        ctl.find(
            "<Keyword>select</Keyword><Adaptor></Adaptor><AdaptorDisable>0</AdaptorDisable></KeywordEntry>"
            "<KeywordEntry><Enable>1</Enable><Keyword>count</Keyword><Adaptor></Adaptor><AdaptorDisable>0<"
            "/AdaptorDisable></KeywordEntry></KeywordEntries>"),
        std::string::npos)
        << ctl;
}

TEST_F(AInstallSyntaxDlgTest, TheReaderFollowsTheChosenTypeNotTheExtension)
{
    WriteIndex({});
    Store().GetKeywords().Add("before");
    Run(
        [&](AInstallSyntaxDlg& dlg)
        {
            // Read as UltraEdit, an EditPlus file has no filter: the entry is refused.
            EXPECT_FALSE(
                dlg.ImportForeignSyntaxFile(AInstallSyntaxDlg::kUltraEditType, (kData + "/c.stx").c_str()));
            EXPECT_EQ(dlg.GetImported().strExtensions, "");
            EXPECT_FALSE(Shown("Please don´t forget to define the extension of the EditPlus syntax file. The "
                               "extension is set to *.???"));
            // CSV reads nothing and leaves the definition in memory empty.
            Store().GetKeywords().Add("before");
            Store().SetLineComment("--");
            EXPECT_TRUE(dlg.ImportForeignSyntaxFile(AInstallSyntaxDlg::kCsvType, (kData + "/c.stx").c_str()));
            EXPECT_EQ(Store().GetKeywords().GetSize(), 0);
            EXPECT_EQ(Store().GetLineComment(), "");
            boxes.clear();
            EXPECT_FALSE(dlg.ImportForeignSyntaxFile(5, (kData + "/c.stx").c_str()));
            EXPECT_EQ(boxes,
                      (std::vector<std::string>{"Unknown file type.\nCould not load the selected syntax "
                                                "highlighting file."}));
            boxes.clear();
            EXPECT_FALSE(dlg.ImportForeignSyntaxFile(2, (folder + "/missing.stx").c_str()));
            EXPECT_EQ(boxes,
                      (std::vector<std::string>{"Could not load syntax file " + folder + "/missing.stx."}));
            EXPECT_EQ(dlg.GetList().GetItemCount(), 0);
        });
    EXPECT_EQ(Index().find("<SyntaxEntry>"), std::string::npos);
}

TEST_F(AInstallSyntaxDlgTest, LoadFromAsksForTheFileAndItsType)
{
    WriteIndex({});
    AFX_COMMONDIALOG_ANSWER choice;
    choice.nResult = IDOK;
    choice.paths = {(kData + "/demo.txt").c_str()};
    choice.nFilterIndex = AInstallSyntaxDlg::kUltraEditType;
    AfxQueueCommonDialogAnswer(AFX_DLG_OPEN, choice);
    Run([&](AInstallSyntaxDlg& dlg) { Press(dlg, AInstallSyntaxDlg::kLoadFromId); });
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.strTitle, "Select foreign syntax file for import");
    EXPECT_EQ(records[0].request.nFilterIndex, 1);
    EXPECT_EQ(records[0].request.strDefExt, "stx");
    ASSERT_EQ(records[0].request.nameFilters.size(), 4u);
    EXPECT_EQ(records[0].request.nameFilters[2], "TextPad  Syntax (*.syn)");
    EXPECT_NE(
        Index().find("<Filter>*.C *.CPP *.H</Filter><SyntaxFile>DEMO.XML</SyntaxFile><SyntaxDescription>Demo "
                     "C</SyntaxDescription>"),
        std::string::npos);
    EXPECT_NE(ReadFile(folder + "/DEMO.XML").find("<Keyword>return</Keyword>"), std::string::npos);
}

// ---- The definition dialog ----

TEST_F(AInstallSyntaxDlgTest, TheDefinitionDialogAddsKeywordsInOrderAndWritesThemOnClose)
{
    WriteIndex({{"k.xml", "*.k", "1"}});
    WriteKeywordFile("K.XML", {"alpha", "Gamma"});
    onDef = [&](AInstallSyntaxDefDlg& def)
    {
        EXPECT_FALSE(def.IsModified());
        auto add = [&](const char* pszKeyword)
        {
            def.SetDlgItemText(AInstallSyntaxDefDlg::kKeywordId, pszKeyword);
            Press(def, AInstallSyntaxDefDlg::kNewId);
        };
        add("  beta ");
        add("ALPHA"); // another letter case is another keyword
        boxes.clear();
        add("alpha");
        add("   ");
        EXPECT_EQ(boxes,
                  (std::vector<std::string>{
                      "The keyword alpha is already in the current keywordlist.",
                      "Please enter a keyword and press the new button to extend the current keywordlist."}));
        EXPECT_EQ(Keywords(Store().GetKeywords()), "alpha,ALPHA,beta,Gamma");
        EXPECT_EQ(def.GetList().GetSelectedItem(), 1);
        EXPECT_EQ(def.GetList().GetItemText(2, 1), "beta");
        EXPECT_TRUE(def.IsModified());
        auto* pExtended = static_cast<CEdit*>(def.GetDlgItem(AInstallSyntaxDefDlg::kExtendedSyntaxId));
        EXPECT_EQ(pExtended->GetLimitText(), 1u);
    };
    Run([&](AInstallSyntaxDlg& dlg) { Select(dlg.GetList(), 0), Press(dlg, AInstallSyntaxDlg::kEditId); });
    const std::string file = ReadFile(folder + "/K.XML");
    const size_t nAlpha = file.find("<Keyword>alpha</Keyword>");
    const size_t nUpper = file.find("<Keyword>ALPHA</Keyword>");
    const size_t nBeta = file.find("<Keyword>beta</Keyword>");
    ASSERT_NE(nBeta, std::string::npos);
    EXPECT_LT(nAlpha, nUpper);
    EXPECT_LT(nUpper, nBeta);
    EXPECT_LT(nBeta, file.find("<Keyword>Gamma</Keyword>"));
}

TEST_F(AInstallSyntaxDlgTest, EnableDisableAndDeleteAloneLeaveTheFileAsItWas)
{
    WriteIndex({{"k.xml", "*.k", "1"}});
    WriteKeywordFile("K.XML", {"a", "b", "c", "d"});
    const std::string before = ReadFile(folder + "/K.XML");
    onDef = [&](AInstallSyntaxDefDlg& def)
    {
        AListCtrl& list = def.GetList();
        Select(list, 0);
        EXPECT_TRUE(Enabled(def, AInstallSyntaxDefDlg::kDisableId));
        EXPECT_FALSE(Enabled(def, AInstallSyntaxDefDlg::kScriptId));
        Press(def, AInstallSyntaxDefDlg::kDisableId);
        EXPECT_EQ(Store().GetKeywordEnables()[0], "0");
        EXPECT_EQ(list.GetCellData(0, 0)->nImage, AInstallSyntaxDefDlg::kDisabledImage);
        EXPECT_EQ(list.GetSelectedItem(), 0);
        Press(def, AInstallSyntaxDefDlg::kEnableId);
        EXPECT_EQ(list.GetCellData(0, 0)->nImage, -1);
        // Delete of row 1: the row after the one that moved up is selected.
        Select(list, 1);
        Press(def, AInstallSyntaxDefDlg::kDeleteId);
        EXPECT_TRUE(Shown("Are you sure you want to delete the keyword b ?"));
        EXPECT_EQ(Keywords(Store().GetKeywords()), "a,c,d");
        EXPECT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.GetSelectedItem(), 2);
        answer = IDNO;
        Press(def, AInstallSyntaxDefDlg::kDeleteAllId);
        EXPECT_TRUE(Shown("Are you sure you want to delete the keyword list ?"));
        EXPECT_EQ(list.GetItemCount(), 3);
        answer = IDYES;
        Press(def, AInstallSyntaxDefDlg::kDeleteAllId);
        EXPECT_EQ(list.GetItemCount(), 0);
        EXPECT_EQ(Store().GetKeywords().GetSize(), 0);
        EXPECT_FALSE(def.IsModified());
    };
    Run([&](AInstallSyntaxDlg& dlg) { Select(dlg.GetList(), 0), Press(dlg, AInstallSyntaxDlg::kEditId); });
    EXPECT_EQ(ReadFile(folder + "/K.XML"), before);
}

TEST_F(AInstallSyntaxDlgTest, ApplyStoresTheCommentsAndTheSelectedKeywordOnClose)
{
    WriteIndex({{"k.xml", "*.k", "1"}});
    WriteKeywordFile("K.XML", {"a", "b"});
    onDef = [&](AInstallSyntaxDefDlg& def)
    {
        EXPECT_EQ(Text(def, AInstallSyntaxDefDlg::kLineCommentId), "--");
        EXPECT_EQ(Text(def, AInstallSyntaxDefDlg::kScriptId), "");
        Select(def.GetList(), 1);
        EXPECT_EQ(Text(def, AInstallSyntaxDefDlg::kKeywordId), "b");
        EXPECT_EQ(Text(def, AInstallSyntaxDefDlg::kScriptId), "s.bas");
        def.SetDlgItemText(AInstallSyntaxDefDlg::kKeywordId, "renamed");
        def.SetDlgItemText(AInstallSyntaxDefDlg::kLineCommentId, "//");
        def.CheckDlgButton(AInstallSyntaxDefDlg::kCaseSensitiveId, BST_CHECKED);
        def.CheckDlgButton(AInstallSyntaxDefDlg::kScriptDisableId, BST_CHECKED);
        Press(def, AInstallSyntaxDefDlg::kApplyId);
        EXPECT_EQ(def.GetList().GetItemText(1, 1), "renamed");
        EXPECT_EQ(def.GetList().GetCellData(1, 2)->nImage, AInstallSyntaxDefDlg::kDisabledImage);
    };
    Run([&](AInstallSyntaxDlg& dlg) { Select(dlg.GetList(), 0), Press(dlg, AInstallSyntaxDlg::kEditId); });
    const std::string file = ReadFile(folder + "/K.XML");
    EXPECT_NE(
        file.find("<Keyword>renamed</Keyword><Adaptor>s.bas</Adaptor><AdaptorDisable>1</AdaptorDisable>"),
        std::string::npos);
    EXPECT_NE(file.find("<LineComment>//</LineComment>"), std::string::npos);
    EXPECT_NE(file.find("<CaseSensitive>1</CaseSensitive>"), std::string::npos);
}

TEST_F(AInstallSyntaxDlgTest, EscapeStopsALongFillWithAPartialListAndNoProgress)
{
    WriteIndex({{"k.xml", "*.k", "1"}});
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i)
        many.push_back("k" + std::to_string(i));
    WriteKeywordFile("K.XML", many);
    onDef = [&](AInstallSyntaxDefDlg& def)
    {
        ASSERT_EQ(def.GetList().GetItemCount(), 300);
        boxes.clear();
        ASSERT_TRUE(AfxTestPostKeyPress(&def.GetList(), "Escape"));
        def.FillKeywordList();
        EXPECT_EQ(boxes, (std::vector<std::string>{
                             "Are you sure you want to stop the loading process of the syntax file ?"}));
        EXPECT_GT(def.GetList().GetItemCount(), 0);
        EXPECT_LT(def.GetList().GetItemCount(), 300);
        EXPECT_EQ(Text(def, AInstallSyntaxDefDlg::kLineCommentId), "");
        EXPECT_FALSE(m_pMain->GetStatusBar()->IsProgressActive());
    };
    Run([&](AInstallSyntaxDlg& dlg) { Select(dlg.GetList(), 0), Press(dlg, AInstallSyntaxDlg::kEditId); });
}

TEST_F(AInstallSyntaxDlgTest, LoadFromInTheDefinitionDialogKeepsItsOwnFile)
{
    WriteIndex({{"k.xml", "*.k", "1"}});
    WriteKeywordFile("K.XML", {"own"});
    AfxQueueCommonDialogAnswer(AFX_DLG_OPEN,
                               [&]
                               {
                                   AFX_COMMONDIALOG_ANSWER choice;
                                   choice.nResult = IDOK;
                                   choice.paths = {(kData + "/c.stx").c_str()};
                                   choice.nFilterIndex = AInstallSyntaxDlg::kEditPlusType;
                                   return choice;
                               }());
    onDef = [&](AInstallSyntaxDefDlg& def)
    {
        def.SetDlgItemText(AInstallSyntaxDefDlg::kKeywordId, "added");
        Press(def, AInstallSyntaxDefDlg::kNewId);
        Press(def, AInstallSyntaxDefDlg::kLoadFromId);
        EXPECT_EQ(Keywords(Store().GetKeywords()), "own");
        EXPECT_EQ(def.GetList().GetItemCount(), 1);
        EXPECT_EQ(def.GetList().GetItemText(0, 1), "own");
    };
    Run([&](AInstallSyntaxDlg& dlg) { Select(dlg.GetList(), 0), Press(dlg, AInstallSyntaxDlg::kEditId); });
    const std::string own = ReadFile(folder + "/K.XML");
    EXPECT_NE(own.find("<Keyword>own</Keyword>"), std::string::npos);
    EXPECT_EQ(own.find("<Keyword>select</Keyword>"), std::string::npos);
    EXPECT_NE(ReadFile(folder + "/C.XML").find("<Keyword>select</Keyword>"), std::string::npos);
}

// ---- The whole road ----

TEST_F(AInstallSyntaxDlgTest, ANewEntryFromCommand8874ColoursItsKeywordInAnEditor)
{
    WriteIndex({});
    onDef = [&](AInstallSyntaxDefDlg& def)
    {
        def.SetDlgItemText(AInstallSyntaxDefDlg::kKeywordId, "frobnicate");
        Press(def, AInstallSyntaxDefDlg::kNewId);
    };
    Run(
        [&](AInstallSyntaxDlg& dlg)
        {
            Fields(dlg, "demo.xml", "*.demo", "Demo");
            Press(dlg, AInstallSyntaxDlg::kNewId);
            ASSERT_EQ(dlg.GetList().GetSelectedItem(), 0);
            Press(dlg, AInstallSyntaxDlg::kEditId);
        },
        8874);
    EXPECT_TRUE(Exists("DEMO.XML"));
    ASSERT_TRUE(WriteFile(folder + "/t.demo", "frobnicate the table\n"));
    CSampleView* pView = OpenEditor((folder + "/t.demo").c_str());
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->GetSyntax(), nullptr);
    EXPECT_TRUE(HasColour(pView, 0, CCrystalTextView::COLORINDEX_KEYWORD));
}
