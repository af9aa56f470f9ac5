// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CResourceScript, the reader of the program's menu, accelerator and dialog-template
// resources, and the process-wide list of loaded scripts that LoadMenu, LoadAccelerators and the
// dialogs search. The program
// adds its compiled-in scripts at start; tests add scripts of their own. No Qt.
//
// Script layout (UTF-8 text in the shape of a Windows resource script; a byte-order mark at the
// start is allowed; each statement sits on one line, blocks may span many):
//
//     // a comment to the end of the line; /* block comments */ as well
//     #include "resource.h"        reads a header of ids (or another script) through the
//                                  include reader; for a script file, relative to its folder
//     #define ID_SQL_EXECUTE 32771  a name for a number; the value may be a number (decimal or
//                                  0x hex), a name, or +, -, | of those, in parentheses or not
//     #if, #ifdef, #ifndef, #elif, #else, #endif, #undef, #pragma lines are ignored, so the
//     program's C++ header of ids can be included as it stands
//
//     IDR_MAINFRAME MENU [DISCARDABLE ...]
//     BEGIN                                 "{" may stand for BEGIN and "}" for END
//         POPUP "&File" [, options]
//         BEGIN
//             MENUITEM "&New\tCtrl+N", ID_FILE_NEW [, options]
//             MENUITEM SEPARATOR
//             POPUP "Recent &Files"        popups nest to any depth
//             BEGIN
//                 MENUITEM "(none)", ID_FILE_MRU_FILE1, GRAYED
//             END
//         END
//         MENUITEM "&Help", ID_HELP_INDEX   a command straight on the bar
//     END
//
//     item options (separated by commas or blanks): CHECKED, GRAYED, INACTIVE (disabled but not
//     greyed), MENUBREAK, MENUBARBREAK, HELP (pushed to the right of the bar), DEFAULT (bold),
//     RADIO (the check mark is a radio bullet)
//
//     IDR_MAINFRAME ACCELERATORS
//     BEGIN
//         "N", ID_FILE_NEW, VIRTKEY, CONTROL           the N key with Ctrl
//         VK_F9, ID_SQL_EXECUTE, VIRTKEY, CONTROL, SHIFT
//         "^Z", ID_EDIT_UNDO                           character entry: Ctrl+Z typed (code 26)
//         "a", ID_SELECT_A                             character entry: 'a' typed (WM_CHAR)
//         46, ID_EDIT_CLEAR, VIRTKEY                   a key by number
//     END
//
//     entry options: VIRTKEY, ASCII (the default), SHIFT, CONTROL, ALT, NOINVERT. SHIFT and
//     CONTROL need VIRTKEY. With VIRTKEY a one-letter string names that letter's key whatever
//     its case; "^X" (a control character) is for character entries only.
//
//     IDR_MAINFRAME TOOLBAR 16, 15         button width and height of the images
//     BEGIN
//         BUTTON ID_FILE_NEW                   one image of the bitmap with the same id, in order
//         SEPARATOR                            takes no image
//     END
//
//     279 DIALOGEX 0, 0, 283, 146        x, y, width, height in dialog units (DIALOG: the same)
//     STYLE DS_CONTROL | WS_CHILD | NOT WS_VISIBLE     optional statements, each on its own line
//     EXSTYLE WS_EX_CONTROLPARENT
//     CAPTION "Sequence"
//     FONT 8, "MS Sans Serif" [, weight, italic, charset]   points and face; makes DS_SETFONT
//     CLASS "MyDialogClass"                a window class instead of the dialog class "#32770"
//     MENU IDR_MENU                        the menu of a top-level dialog (number or name)
//     BEGIN
//         CONTROL "text", id, "class", style, x, y, cx, cy [, exstyle]
//         LTEXT "text", id, x, y, cx, cy [, style [, exstyle]]     also RTEXT, CTEXT, PUSHBUTTON,
//                  DEFPUSHBUTTON, CHECKBOX, AUTOCHECKBOX, STATE3, AUTO3STATE, RADIOBUTTON,
//                  AUTORADIOBUTTON, GROUPBOX
//         EDITTEXT id, x, y, cx, cy [, style [, exstyle]]          also COMBOBOX, LISTBOX, SCROLLBAR
//         ICON icon, id, x, y [, cx, cy [, style [, exstyle]]]     icon: a number or name
//     END
//
//     A dialog without STYLE is WS_POPUP | WS_BORDER | WS_SYSMENU (plus WS_CAPTION with CAPTION).
//     Every control is WS_CHILD | WS_VISIBLE; the short forms add their kind's defaults:
//     LTEXT/RTEXT/CTEXT: Static SS_LEFT/SS_RIGHT/SS_CENTER | WS_GROUP; EDITTEXT: Edit ES_LEFT |
//     WS_BORDER | WS_TABSTOP; PUSHBUTTON, DEFPUSHBUTTON, CHECKBOX, AUTOCHECKBOX, STATE3,
//     AUTO3STATE: Button of that BS_ kind | WS_TABSTOP; RADIOBUTTON, AUTORADIOBUTTON, GROUPBOX:
//     Button of that kind; COMBOBOX: ComboBox CBS_SIMPLE | WS_TABSTOP; LISTBOX: ListBox
//     LBS_NOTIFY | WS_BORDER; SCROLLBAR: ScrollBar SBS_HORZ; ICON: Static SS_ICON. A style
//     value is added to the defaults; "NOT name" takes bits away (WS_TABSTOP | NOT WS_BORDER).
//     Class names of CONTROL are the window classes ("Button", "Edit", "ComboBoxEx32" ...); the
//     class words BUTTON, EDIT, STATIC, LISTBOX, SCROLLBAR, COMBOBOX may stand unquoted.
//
// Style and constant names (WS_, WS_EX_, DS_, ES_, BS_, SS_, CBS_, LBS_, SBS_, the common-control
// styles, the window messages, the standard ids) are read from the platform's own headers, which
// are compiled into the program as text, so a script needs no #include for them; an #include of
// one of those headers ("ui/WinControls.h") or of the Windows headers that hold them ("afxres.h",
// "windows.h", "winres.h", "commctrl.h") is taken as already read.
//
// Resource names: a number, a #defined name or a standard id is the resource's number; any
// other word (or a quoted string) is its name, compared without regard to case
// (LoadMenu(hInst, "EDITORMENU")). Command ids are numbers, #defined names or the standard ids
// of AfxRes.h; keys may also be virtual-key names (VK_F9). A LANGUAGE statement is ignored.
// Strings are in double quotes: "" or \" is a quote, \\ a backslash, \t (or \a) the TAB before
// the shortcut text, \n a line break; any other backslash sequence is an error.
//
// A damaged statement (an unknown word or name, a missing comma, an unterminated string, text
// that is not UTF-8, a stray block) is skipped and reported as "<source>:<line>: <reason>"; the
// rest of the script still loads. A block still open at the end of the text is closed there and
// reported.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"
#include "ui/WinAccel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CResourceScript
{
public:
    struct MenuItem
    {
        UINT nFlags = 0; // MF_STRING, MF_SEPARATOR or MF_POPUP, with the MF_ state and break bits
        UINT nID = 0;    // command id; 0 for separators and popups
        CString strText; // as written, with "&" mnemonics and the TAB before the shortcut text
        std::vector<MenuItem> children; // the popup's items
        int nLine = 0;                  // line of the statement, for messages
    };
    struct Menu
    {
        UINT nID = 0;    // resource number, or 0 for a resource known by name
        CString strName; // upper-case name, or empty for a numbered resource
        std::vector<MenuItem> items;
    };
    struct Accelerators
    {
        UINT nID = 0;
        CString strName;
        std::vector<ACCEL> entries;
    };
    struct ToolBar
    {
        UINT nID = 0;
        CString strName;
        int cx = 16; // size of one button image
        int cy = 15;
        std::vector<UINT> items; // command ids in button order; ID_SEPARATOR (0) for separators
    };
    struct DialogControl
    {
        CString strText;  // as written; for ICON the icon's number or name
        UINT nID = 0;     // control id (0xFFFF for IDC_STATIC, which is -1)
        CString strClass; // window class name ("Button", "Edit", "Static", "ComboBoxEx32" ...)
        DWORD dwStyle = 0;
        DWORD dwExStyle = 0;
        int x = 0, y = 0, cx = 0, cy = 0; // dialog units
        int nLine = 0;
    };
    struct Dialog
    {
        UINT nID = 0;
        CString strName;
        bool bExtended = false; // DIALOGEX
        DWORD dwStyle = 0;
        DWORD dwExStyle = 0;
        int x = 0, y = 0, cx = 0, cy = 0; // dialog units
        CString strCaption;
        CString strClass; // empty: the dialog class "#32770"
        CString strMenu;  // a menu name, or empty
        UINT nMenuID = 0; // a menu number
        // FONT: size in points (0: no FONT statement), face, weight, italic, character set.
        int nPointSize = 0;
        CString strFaceName;
        int nWeight = 0;
        BOOL bItalic = FALSE;
        BYTE nCharSet = 1; // DEFAULT_CHARSET
        std::vector<DialogControl> controls;
    };

    // Gives the text of an #include'd file (name as written) or returns false when it cannot.
    typedef std::function<bool(const std::string& name, std::string& text)> IncludeReader;

    // Reads one script (and what it includes) and adds its resources; a resource read again
    // replaces the earlier one. Damaged statements are added to GetErrors(). Returns the number
    // of resources read.
    int Parse(const std::string& text, const std::string& sourceName, const IncludeReader& reader = {});

    // Names known to this script: its #defines, then the standard ids and virtual keys, then the
    // constants of the platform headers (styles, messages).
    void DefineSymbol(const std::string& name, UINT nValue);
    BOOL LookupSymbol(const std::string& name, UINT& nValue) const;

    const std::vector<Menu>& GetMenus() const { return m_menus; }
    const std::vector<Accelerators>& GetAccelerators() const { return m_accelerators; }
    const std::vector<ToolBar>& GetToolBars() const { return m_toolBars; }
    const std::vector<Dialog>& GetDialogs() const { return m_dialogs; }
    // lpszName is MAKEINTRESOURCE(id) or a name; nullptr when the script has no such resource.
    const Menu* FindMenu(LPCTSTR lpszName) const;
    const Accelerators* FindAccelerators(LPCTSTR lpszName) const;
    const ToolBar* FindToolBar(LPCTSTR lpszName) const;
    const Dialog* FindDialog(LPCTSTR lpszName) const;
    const std::vector<std::string>& GetErrors() const { return m_errors; }
    // Reads the platform headers' symbols (DS_SETFONT, WS_VISIBLE ...) now: the first script that
    // uses one reads them otherwise, which costs a couple of milliseconds. Thread-safe.
    static void PreparePlatformSymbols() { PlatformSymbols(); }

private:
    friend class CResourceScriptParser;
    static const std::map<std::string, UINT>& PlatformSymbols();
    std::map<std::string, UINT> m_symbols;
    std::vector<Menu> m_menus;
    std::vector<Accelerators> m_accelerators;
    std::vector<ToolBar> m_toolBars;
    std::vector<Dialog> m_dialogs;
    std::vector<std::string> m_errors;
    bool m_bPlatformSymbols = true; // false while the platform headers themselves are read
};

// ---- The program's scripts ------------------------------------------------------------------------
// All functions are thread-safe. When several scripts have the same resource, the one added last
// wins.

// Adds a script given as text. Returns the number of resources read; errors go to
// AfxGetResourceScriptErrors().
int AfxAddResourceScript(const std::string& text, const std::string& sourceName,
                         const CResourceScript::IncludeReader& reader = {});
// Adds a script file; #include names are read relative to its folder. FALSE when it cannot be read.
BOOL AfxAddResourceScriptFile(LPCTSTR lpszPath);
// Adds the script file of dialog template nDialogID, a file that holds that template alone. It is
// read when the template is first looked up (AfxFindDialogResource with MAKEINTRESOURCE of the
// number) or when the errors are asked for, and takes its place among the scripts as if read now:
// a start reads only the dialogs it opens.
void AfxAddDialogScriptFile(LPCTSTR lpszPath, UINT nDialogID);
// Forgets every script (tests).
void AfxRemoveAllResourceScripts();
// The damaged statements met in all scripts added so far.
std::vector<std::string> AfxGetResourceScriptErrors();
// A number that changes whenever a script is added or the list is cleared, for caches of
// resources made from the scripts.
UINT AfxGetResourceScriptGeneration();
// Copies resource lpszName (MAKEINTRESOURCE(id) or a name) into rMenu / rTable; FALSE when no
// script has it.
BOOL AfxFindMenuResource(LPCTSTR lpszName, CResourceScript::Menu& rMenu);
BOOL AfxFindAcceleratorResource(LPCTSTR lpszName, CResourceScript::Accelerators& rTable);
BOOL AfxFindToolBarResource(LPCTSTR lpszName, CResourceScript::ToolBar& rToolBar);
BOOL AfxFindDialogResource(LPCTSTR lpszName, CResourceScript::Dialog& rDialog);
