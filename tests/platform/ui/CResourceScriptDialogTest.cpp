// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the DIALOG and DIALOGEX statements of resource scripts: the dialog's statements, the
// controls in the general and the short forms with their default styles, NOT, names from the
// platform headers, damaged statements and the look-up of templates among the program's scripts.
#include "DialogTestSupport.h"

#include "core/AfxRes.h"
#include "ui/WinControls.h"

using dialogtest::ParseDialog;

// Feeds short pieces of resource script to the parser and compares the resulting dialog templates
// field by field. Most tests go through ParseDialog, which hands back one dialog for a text; the
// tests about errors, symbols and includes use a CResourceScript directly, because they also need
// its error list or its names. The control tests are tables whose rows are wrapped in a minimal
// dialog, so a row shows only the statement in question. The last test works on the program-wide
// list of scripts instead, which it must empty before and after because the list outlives the
// test.
TEST(CResourceScriptDialogTest, DialogExStatementsAreRead)
{
    // The text mixes what real scripts contain: a dialog number and a menu number given by
    // #define, a memory option before the position, and a fifth number after the size, which in
    // DIALOGEX is the help id. A doubled quote inside a string stands for one quote, so the
    // caption becomes Sequence "data".
    const CResourceScript::Dialog d = ParseDialog("#define IDD_FORM 279\n"
                                                  "#define IDR_POPUP 300\n"
                                                  "IDD_FORM DIALOGEX DISCARDABLE 1, 2, 283, 146, 77\n"
                                                  "STYLE DS_SETFONT | DS_CONTROL | WS_CHILD | WS_VISIBLE\n"
                                                  "EXSTYLE WS_EX_CONTROLPARENT\n"
                                                  "CAPTION \"Sequence \"\"data\"\"\"\n"
                                                  "MENU IDR_POPUP\n"
                                                  "CLASS \"MyClass\"\n"
                                                  "FONT 8, \"MS Sans Serif\", 700, 1, 0x1\n"
                                                  "BEGIN\n"
                                                  "END\n");
    EXPECT_EQ(279u, d.nID);
    EXPECT_TRUE(d.bExtended);
    // The style is compared as a whole. CAPTION and FONT are present, yet WS_CAPTION is not in the
    // expected value, so a written STYLE is not extended by the caption statement.
    EXPECT_EQ(DWORD(DS_SETFONT | DS_CONTROL | WS_CHILD | WS_VISIBLE), d.dwStyle);
    EXPECT_EQ(DWORD(WS_EX_CONTROLPARENT), d.dwExStyle);
    EXPECT_EQ(1, d.x);
    EXPECT_EQ(2, d.y);
    EXPECT_EQ(283, d.cx);
    EXPECT_EQ(146, d.cy);
    EXPECT_STREQ("Sequence \"data\"", d.strCaption);
    EXPECT_EQ(300u, d.nMenuID);
    EXPECT_STREQ("MyClass", d.strClass);
    EXPECT_EQ(8, d.nPointSize);
    EXPECT_STREQ("MS Sans Serif", d.strFaceName);
    // The three values after the face name are weight, italic and character set. Only the extended
    // form of FONT has them.
    EXPECT_EQ(700, d.nWeight);
    EXPECT_TRUE(d.bItalic);
}

// With no STYLE statement the dialog starts as WS_POPUP, WS_BORDER and WS_SYSMENU. CAPTION then
// adds WS_CAPTION and FONT adds DS_SETFONT, which gives the expected sum.
TEST(CResourceScriptDialogTest, DialogWithoutStyleIsAPopupWithCaptionAndFontBits)
{
    const CResourceScript::Dialog d = ParseDialog("ABOUT DIALOG 0, 0, 100, 50\n"
                                                  "CAPTION \"About\"\n"
                                                  "FONT 8, \"Tahoma\"\n"
                                                  "{\n}\n");
    // ABOUT is not defined as a number, so it stays the name of the resource. The braces stand for
    // BEGIN and END.
    EXPECT_STREQ("ABOUT", d.strName);
    EXPECT_FALSE(d.bExtended);
    EXPECT_EQ(DWORD(WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION | DS_SETFONT), d.dwStyle);
}

TEST(CResourceScriptDialogTest, ShortFormsHaveTheirClassAndDefaultStyles)
{
    // These two bits belong to each control unless the script takes one away with NOT, as the last
    // row of the table does with WS_VISIBLE.
    const DWORD kChild = WS_CHILD | WS_VISIBLE;
    // A row gives the statement, the window class, the complete style and the text. A written
    // style is combined with the default and does not replace it: EDITTEXT starts with WS_BORDER
    // and WS_TABSTOP, and "NOT WS_BORDER | WS_VSCROLL" removes the first, keeps the second and
    // adds the scroll bar. The general CONTROL form has no WS_TABSTOP by default. Its class may be
    // the bare word BUTTON, which gives "Button". The rows share the position 1, 2 and the size
    // 30, 8 so that the loop can check them with fixed numbers.
    const struct
    {
        const char* line;
        const char* cls;
        DWORD style;
        const char* text;
    } cases[] = {
        {"LTEXT \"&Name:\", 10, 1, 2, 30, 8", "Static", kChild | WS_GROUP | 0x0, "&Name:"},
        {"RTEXT \"R\", 10, 1, 2, 30, 8", "Static", kChild | WS_GROUP | 0x2, "R"},
        {"CTEXT \"C\", 10, 1, 2, 30, 8", "Static", kChild | WS_GROUP | 0x1, "C"},
        {"EDITTEXT 10, 1, 2, 30, 8", "Edit", kChild | WS_BORDER | WS_TABSTOP, ""},
        {"PUSHBUTTON \"P\", 10, 1, 2, 30, 8", "Button", kChild | WS_TABSTOP | 0x0, "P"},
        {"DEFPUSHBUTTON \"OK\", IDOK, 1, 2, 30, 8", "Button", kChild | WS_TABSTOP | 0x1, "OK"},
        {"CHECKBOX \"C\", 10, 1, 2, 30, 8", "Button", kChild | WS_TABSTOP | 0x2, "C"},
        {"AUTOCHECKBOX \"C\", 10, 1, 2, 30, 8", "Button", kChild | WS_TABSTOP | 0x3, "C"},
        {"STATE3 \"C\", 10, 1, 2, 30, 8", "Button", kChild | WS_TABSTOP | 0x5, "C"},
        {"AUTO3STATE \"C\", 10, 1, 2, 30, 8", "Button", kChild | WS_TABSTOP | 0x6, "C"},
        {"RADIOBUTTON \"R\", 10, 1, 2, 30, 8", "Button", kChild | 0x4, "R"},
        {"AUTORADIOBUTTON \"R\", 10, 1, 2, 30, 8", "Button", kChild | 0x9, "R"},
        {"GROUPBOX \"G\", 10, 1, 2, 30, 8", "Button", kChild | 0x7, "G"},
        {"COMBOBOX 10, 1, 2, 30, 8", "ComboBox", kChild | WS_TABSTOP | 0x1, ""},
        {"LISTBOX 10, 1, 2, 30, 8", "ListBox", kChild | WS_BORDER | 0x1, ""},
        {"SCROLLBAR 10, 1, 2, 30, 8", "ScrollBar", kChild, ""},
        {"EDITTEXT 10, 1, 2, 30, 8, NOT WS_BORDER | WS_VSCROLL", "Edit", kChild | WS_TABSTOP | WS_VSCROLL,
         ""},
        {"CONTROL \"T\", 10, \"SysListView32\", WS_BORDER | 0x1, 1, 2, 30, 8", "SysListView32",
         kChild | WS_BORDER | 0x1, "T"},
        {"CONTROL \"T\", 10, BUTTON, 0x3, 1, 2, 30, 8", "Button", kChild | 0x3, "T"},
        {"CONTROL \"\", 10, \"Static\", NOT WS_VISIBLE | 0x10, 1, 2, 30, 8", "Static", WS_CHILD | 0x10, ""},
    };
    for (const auto& c : cases)
    {
        // The trace adds the statement to any failure below, since the checks themselves do not
        // say which row they belong to.
        SCOPED_TRACE(c.line);
        const CResourceScript::Dialog d =
            ParseDialog(std::string("1 DIALOG 0, 0, 100, 50\nBEGIN\n    ") + c.line + "\nEND\n");
        // This has to stop the test, as the next line takes element 0 and a statement that was
        // refused leaves the list empty.
        ASSERT_EQ(1u, d.controls.size());
        const CResourceScript::DialogControl& control = d.controls[0];
        EXPECT_STREQ(c.cls, control.strClass);
        EXPECT_EQ(c.style, control.dwStyle);
        EXPECT_STREQ(c.text, control.strText);
        EXPECT_EQ(1, control.x);
        EXPECT_EQ(2, control.y);
        EXPECT_EQ(30, control.cx);
        EXPECT_EQ(8, control.cy);
    }
}

// The kind of a combo box is a number in the low bits and not a set of flags: CBS_SIMPLE is 1,
// CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST is 3. Adding a written CBS_DROPDOWN to the default 1
// would give 3 and turn the box into a drop-down list, so the default kind has to go when a kind
// is written. A style that names no kind, such as WS_VSCROLL alone, keeps CBS_SIMPLE.
TEST(CResourceScriptDialogTest, WrittenComboKindReplacesTheDefaultKind)
{
    const DWORD kChild = WS_CHILD | WS_VISIBLE;
    const struct
    {
        // The text is appended directly after the height, so it is either empty or brings its own
        // comma.
        const char* style;
        DWORD expected;
    } cases[] = {
        {"", kChild | WS_TABSTOP | CBS_SIMPLE},
        {", CBS_DROPDOWN", kChild | WS_TABSTOP | CBS_DROPDOWN},
        {", CBS_DROPDOWNLIST", kChild | WS_TABSTOP | CBS_DROPDOWNLIST},
        {", CBS_SIMPLE", kChild | WS_TABSTOP | CBS_SIMPLE},
        {", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL",
         kChild | WS_TABSTOP | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL},
        {", WS_VSCROLL", kChild | WS_TABSTOP | CBS_SIMPLE | WS_VSCROLL},
        {", CBS_DROPDOWN | NOT WS_TABSTOP", kChild | CBS_DROPDOWN},
        {", NOT WS_TABSTOP", kChild | CBS_SIMPLE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        const CResourceScript::Dialog d =
            ParseDialog(std::string("1 DIALOG 0, 0, 100, 50\nBEGIN\n    COMBOBOX 10, 1, 2, 30, 80") +
                        c.style + "\nEND\n");
        ASSERT_EQ(1u, d.controls.size());
        EXPECT_EQ(c.expected, d.controls[0].dwStyle);
    }
}

// The optional values at the end differ by statement. LTEXT takes a style and then an extended
// style; CONTROL has its style before the position, so the extended style follows the size
// directly, and DIALOGEX allows a help id after it. ICON may stop after its position.
TEST(CResourceScriptDialogTest, ControlTailsIconsAndStaticIdsAreRead)
{
    const CResourceScript::Dialog d =
        ParseDialog("1 DIALOGEX 0, 0, 100, 50\n"
                    "BEGIN\n"
                    "    LTEXT \"L\", IDC_STATIC, 1, 2, 3, 4, 0x100, WS_EX_TRANSPARENT\n"
                    "    CONTROL \"\", 20, \"Edit\", WS_TABSTOP, 1, 2, 3, 4, WS_EX_CLIENTEDGE, 555\n"
                    "    ICON 128, 21, 5, 6\n"
                    "    ICON \"APPICON\", 22, 5, 6, 18, 20, 0x200\n"
                    "END\n");
    ASSERT_EQ(4u, d.controls.size());
    // The symbol IDC_STATIC is 0xFFFFFFFF, but a control id keeps 16 bits, which leaves 0xFFFF.
    EXPECT_EQ(0xFFFFu, d.controls[0].nID);
    EXPECT_EQ(DWORD(WS_EX_TRANSPARENT), d.controls[0].dwExStyle);
    // The 555 that follows must not be mistaken for the extended style or added to it.
    EXPECT_EQ(DWORD(WS_EX_CLIENTEDGE), d.controls[1].dwExStyle);
    // An icon given by number is kept as the text of its digits, so a number and a name such as
    // "APPICON" arrive in the same field.
    EXPECT_STREQ("128", d.controls[2].strText);
    // An ICON without a size gets 0. The size is not guessed here, so whoever uses the template
    // has to handle 0.
    EXPECT_EQ(0, d.controls[2].cx);
    EXPECT_STREQ("APPICON", d.controls[3].strText);
    EXPECT_EQ(18, d.controls[3].cx);
    EXPECT_EQ(20, d.controls[3].cy);
}

// Each kind of damage must cost as little as possible. The unknown style name leaves dialog 1 in
// place, and the three bad controls are dropped one by one while the good LTEXT after them is
// read. Dialog 2 has no width and height. Dialog 3 is never closed.
TEST(CResourceScriptDialogTest, DamagedStatementsAreReportedAndTheRestLoads)
{
    CResourceScript script;
    const int nRead = script.Parse("1 DIALOG 0, 0, 100, 50\n"
                                   "STYLE WS_CHILD | NO_SUCH_STYLE\n"
                                   "BEGIN\n"
                                   "    EDITTEXT 10, 1, 2, 30\n"
                                   "    SPINNER 11, 1, 2, 3, 4\n"
                                   "    PUSHBUTTON \"OK\" IDOK, 1, 2, 3, 4\n"
                                   "    LTEXT \"ok\", 12, 1, 2, 3, 4\n"
                                   "END\n"
                                   "2 DIALOG 0, 0\n"
                                   "BEGIN\n"
                                   "END\n"
                                   "3 DIALOG 0, 0, 1, 1\n"
                                   "BEGIN\n"
                                   "    LTEXT \"open\", 1, 1, 1, 1, 1\n",
                                   "bad.rc");
    // Parse returns the number of resources it kept, not the number of statements it met: three
    // dialogs begin in the text and two are counted.
    EXPECT_EQ(2, nRead);
    ASSERT_EQ(2u, script.GetDialogs().size());
    ASSERT_EQ(1u, script.GetDialogs()[0].controls.size());
    EXPECT_EQ(12u, script.GetDialogs()[0].controls[0].nID);
    const std::vector<std::string> expected = {"bad.rc:2: unknown name 'NO_SUCH_STYLE'",
                                               "bad.rc:4: ',' is missing",
                                               "bad.rc:5: unknown control 'SPINNER'",
                                               "bad.rc:6: ',' expected instead of 'IDOK'",
                                               "bad.rc:9: ',' is missing",
                                               "bad.rc:13: END is missing for the block opened here"};
    EXPECT_EQ(expected, script.GetErrors());
}

// A script object knows the names of the platform headers before it has parsed anything, which is
// why this lookup runs on an empty one. The expected values are taken from the program's own
// constants, so the two cannot drift apart unnoticed.
TEST(CResourceScriptDialogTest, PlatformHeaderNamesResolveWithoutInclude)
{
    CResourceScript script;
    UINT nValue = 0;
    const struct
    {
        const char* name;
        UINT value;
    } names[] = {{"DS_CONTROL", DS_CONTROL},
                 {"WS_EX_CONTROLPARENT", WS_EX_CONTROLPARENT},
                 {"WM_INITDIALOG", WM_INITDIALOG},
                 {"DM_SETDEFID", DM_SETDEFID},
                 {"IDC_STATIC", 0xFFFFFFFFu}};
    for (const auto& n : names)
    {
        EXPECT_TRUE(script.LookupSymbol(n.name, nValue)) << n.name;
        EXPECT_EQ(n.value, nValue) << n.name;
    }
    EXPECT_FALSE(script.LookupSymbol("WC_DIALOG", nValue)); // a string, not a number

    // Including the headers that hold these names reads nothing and reports nothing.
    CResourceScript included;
    // The reader answers only for "resource.h". Had the parser asked it for one of the other three
    // headers, the refusal would have been reported as an include that cannot be read, so the
    // empty error list shows that these are recognised by name.
    included.Parse("#include \"afxres.h\"\n#include \"WinRes.h\"\n#include \"ui/WinControls.h\"\n"
                   "#include \"resource.h\"\n"
                   "1 DIALOG 0, 0, 10, 10\nBEGIN\n    EDITTEXT IDC_NAME, 1, 1, 5, 5, ES_NUMBER\nEND\n",
                   "inc.rc",
                   [](const std::string& name, std::string& text)
                   {
                       // The text is set for whatever name comes in; the returned value alone
                       // tells the parser whether to use it.
                       text = "#define IDC_NAME 1001\n";
                       return name == "resource.h";
                   });
    // Element 0 is reached only when the check fails, because the streamed part of a GoogleTest
    // macro is not evaluated on success. An empty list is therefore no problem here.
    EXPECT_TRUE(included.GetErrors().empty()) << included.GetErrors()[0];
    ASSERT_EQ(1u, included.GetDialogs().size());
    EXPECT_EQ(1001u, included.GetDialogs()[0].controls[0].nID);
    EXPECT_TRUE(included.GetDialogs()[0].controls[0].dwStyle & ES_NUMBER);
}

TEST(CResourceScriptDialogTest, ProgramTemplatesAreFoundByNumberAndName)
{
    AfxRemoveAllResourceScripts();
    // The first script holds dialog 5 with width 10 and a dialog called SETUP; the second holds
    // another dialog 5 with width 30. The widths tell which of them a lookup has found.
    AfxAddResourceScript("5 DIALOG 0,0,10,10\nBEGIN\nEND\nSETUP DIALOG 0,0,20,20\nBEGIN\nEND\n", "a.rc");
    AfxAddResourceScript("5 DIALOG 0,0,30,30\nBEGIN\nEND\n", "b.rc");
    CResourceScript::Dialog d;
    ASSERT_TRUE(AfxFindDialogResource(MAKEINTRESOURCE(5), d));
    EXPECT_EQ(30, d.cx); // the script added last wins
    // The name is found although its case differs, and although it stands in the older script: the
    // newer one hides only the resources it defines itself.
    ASSERT_TRUE(AfxFindDialogResource("setup", d));
    EXPECT_EQ(20, d.cx);
    EXPECT_FALSE(AfxFindDialogResource(MAKEINTRESOURCE(6), d));
    AfxRemoveAllResourceScripts();
}
