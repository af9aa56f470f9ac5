// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder with a
// syntax folder of three entries, and renders the installation dialog with the second entry
// selected to docs/screenshots/syntax-install-dialog.png and that entry's definition dialog with
// a keyword with its script selected to docs/screenshots/syntax-definition-dialog.png.
// Run from the source root: build/bin/syntax_dialogs_screenshot [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AInstallSyntaxDefDlg.h"
#include "DockableWindow/AInstallSyntaxDlg.h"
#include "Registry/ARegistry.h"
#include "ScreenshotSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinListView.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Prepares a small syntax folder and lets the program open its own modal dialogs on it, while a
// hook takes the pictures in place of a user. The files are written first, then the program
// starts, the registry value is pointed at the folder and a command is sent to the frame. The hook
// receives the installation dialog, saves it and calls OnEdit, which brings the definition dialog
// to the same hook in a nested call. Both branches add to the failure count that main turns into
// the exit code. Row numbers in the hook depend on the order of the entries and keywords written
// earlier.
void writeText(const std::string& path, const std::string& text)
{
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on return. Binary mode keeps the line ends as given.
    std::ofstream(path, std::ios::binary) << text;
}

// Builds the definition file as one string. ppKeywords must hold at least nCount entries, and they
// go into the XML unescaped, so they must not contain characters such as < or &. If pszScriptOf
// matches no keyword, no entry gets a script.
std::string keywordFile(const char* const* ppKeywords, int nCount, const char* pszScriptOf)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SyntaxHighlightingDefinition SYSTEM "
        "\"definition.dtd\">\n<SyntaxHighlightingDefinition>\n<Version>1.20</Version>\n"
        "<KeywordEntries>\n";
    for (int i = 0; i < nCount; ++i)
    {
        // Going through std::string compares the characters rather than the two pointers.
        const bool bScript = std::string(ppKeywords[i]) == pszScriptOf;
        // With the Lua list, index 2 is "do" and gets the script path with AdaptorDisable 0, while
        // index 3, "else", is the one entry with Enable 0. The others are enabled, with an empty
        // Adaptor and AdaptorDisable 1.
        text += std::string("<KeywordEntry><Enable>") + (i == 3 ? "0" : "1") + "</Enable><Keyword>" +
                ppKeywords[i] + "</Keyword><Adaptor>" + (bScript ? "/home/dev/scripts/explain.bas" : "") +
                "</Adaptor><AdaptorDisable>" + (bScript ? "0" : "1") + "</AdaptorDisable></KeywordEntry>\n";
    }
    return text + "</KeywordEntries>\n<CaseSensitive>0</CaseSensitive>\n<LineComment>--</LineComment>\n"
                  "<BlockCommentOn>/*</BlockCommentOn>\n<BlockCommentOff>*/</BlockCommentOff>\n"
                  "<ExtendedSyntax>#</ExtendedSyntax>\n</SyntaxHighlightingDefinition>\n";
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    const std::string syntax = session.GetHome() + "/syntax";
    // The folder has to exist first, since opening an output stream does not create directories.
    std::filesystem::create_directories(syntax);
    std::ifstream dtd(TARVIK_SHARE_DIR "/syntax/definition.dtd");
    std::ostringstream dtdText;
    dtdText << dtd.rdbuf();
    // The XML files name definition.dtd without a path, so a copy is placed beside them.
    writeText(syntax + "/definition.dtd", dtdText.str());
    // The Lua entry is second, which makes it row 1 in the hook, and its SyntaxFile must match the
    // name of the file written below.
    writeText(
        syntax + "/SYNTAX.XML",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SyntaxHighlightingDefinition SYSTEM "
        "\"definition.dtd\">\n<SyntaxHighlightingDefinition>\n<Version>1.20</Version>\n<SyntaxEntries>\n"
        "<SyntaxEntry><Filter>*.sql;*.pls;*.pkb;*.pks</Filter><SyntaxFile>sql.xml</SyntaxFile>"
        "<SyntaxDescription>SQL and PL/SQL</SyntaxDescription><Enable>1</Enable></SyntaxEntry>\n"
        "<SyntaxEntry><Filter>*.lua</Filter><SyntaxFile>LUA.XML</SyntaxFile>"
        "<SyntaxDescription>Lua scripts</SyntaxDescription><Enable>1</Enable></SyntaxEntry>\n"
        "<SyntaxEntry><Filter>*.C *.CPP *.H</Filter><SyntaxFile>CPP.XML</SyntaxFile>"
        "<SyntaxDescription>C and C++ (imported from UltraEdit)</SyntaxDescription><Enable>0</Enable>"
        "</SyntaxEntry>\n</SyntaxEntries>\n</SyntaxHighlightingDefinition>\n");
    // "do" must stay at index 2, because the hook selects that row to show a keyword with a
    // script.
    const char* const kLua[] = {"and", "break",    "do",     "else", "elseif", "end",   "false",
                                "for", "function", "if",     "in",   "local",  "nil",   "not",
                                "or",  "repeat",   "return", "then", "true",   "until", "while"};
    writeText(syntax + "/LUA.XML", keywordFile(kLua, static_cast<int>(std::size(kLua)), "do"));

    int nFailures = 0;
    {
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        CTarvikApp app;
        CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pFrame == nullptr)
            return 1;
        {
            // The path is stored after the program has started but before the command below opens
            // the dialog that needs it.
            ARegistry registry;
            registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE);
            registry.WriteString("Syntax", syntax.c_str());
        }
        // The lambda captures the folder and the failure count by reference, so it must not be
        // called after main's locals are gone; it is removed below.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (auto* pDef = dynamic_cast<AInstallSyntaxDefDlg*>(pWnd))
                {
                    pDef->GetList().SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED,
                                                 LVIS_SELECTED | LVIS_FOCUSED);
                    AfxPumpTestEvents(200);
                    if (!SaveScreenshot(pDef, folder + "/syntax-definition-dialog.png"))
                        ++nFailures;
                    // Without this the modal loop would wait for a user, and the OnEdit call that
                    // opened the dialog would not return.
                    pDef->EndDialog(IDCANCEL);
                }
                else if (auto* pDlg = dynamic_cast<AInstallSyntaxDlg*>(pWnd))
                {
                    pDlg->SelectRow(1);
                    AfxPumpTestEvents(200);
                    if (!SaveScreenshot(pDlg, folder + "/syntax-install-dialog.png"))
                        ++nFailures;
                    // This returns only after the nested definition dialog has ended, so the
                    // installation dialog is saved before it and ended after it.
                    pDlg->OnEdit();
                    pDlg->EndDialog(IDCANCEL);
                }
            });
        // SendMessage comes back once the modal dialog has ended, so the hook can be removed right
        // after it.
        pFrame->SendMessage(WM_COMMAND, 8874);
        AfxSetModalLoopHook({});
        pFrame->DestroyWindow();
    }
    return nFailures == 0 ? 0 : 1;
}
