// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the resource-script reader: menus (nesting, separators, mnemonics, options, escapes),
// accelerator tables, names from headers of ids, damaged statements, and the program's list of
// scripts that LoadMenu and LoadAccelerators search.
#include "ui/CResourceScript.h"
#include "ui/WinMenu.h"

#include "core/AfxRes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A menu tree as one line: P(text){...} for popups, I(text=id,flags) for commands, S for
// separators; flags are C checked, G grayed, D disabled, B menu break, K bar break, H help,
// F default, R radio.
std::string Dump(const std::vector<CResourceScript::MenuItem>& items)
{
    // The text grows by one entry per item, with a comma before each but the first, and a popup
    // puts the Dump of its children between its braces. Comparing this one string checks order,
    // nesting, ids and flags at once.
    std::string out;
    for (const CResourceScript::MenuItem& item : items)
    {
        if (!out.empty())
            out += ",";
        std::string flags;
        // The order of this table fixes the order of the letters, whatever the order in the
        // script: DEFAULT, RADIO, MENUBARBREAK comes out as KFR.
        const std::pair<UINT, char> letters[] = {
            {MF_CHECKED, 'C'},      {MF_GRAYED, 'G'}, {MF_DISABLED, 'D'}, {MF_MENUBREAK, 'B'},
            {MF_MENUBARBREAK, 'K'}, {MF_HELP, 'H'},   {MF_DEFAULT, 'F'},  {MFT_RADIOCHECK, 'R'}};
        for (const auto& [nFlag, letter] : letters)
            if (item.nFlags & nFlag)
                flags += letter;
        // The separator is tested first and prints nothing but S, so its text, id and flags are
        // not compared. A popup shows its text and flags but no id.
        if (item.nFlags & MF_SEPARATOR)
            out += "S";
        else if (item.nFlags & MF_POPUP)
            out += "P(" + item.strText.str() + (flags.empty() ? "" : "," + flags) + "){" +
                   Dump(item.children) + "}";
        else
            out += "I(" + item.strText.str() + "=" + std::to_string(item.nID) +
                   (flags.empty() ? "" : "," + flags) + ")";
    }
    return out;
}

// Puts the error messages on one line with " | " between them, so that a table row can state them
// as one string. No errors give the empty string.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += (out.empty() ? "" : " | ") + line;
    return out;
}

struct MenuCase
{
    // Named in the failure message, since the rows are checked in one loop.
    const char* id;
    // The script as raw bytes, to be read as UTF-8. Some literals are split after \xBC or \xFC
    // because the 'b' and 'e' that follow are hexadecimal digits, which C++ would otherwise draw
    // into the escape.
    const char* script;
    const char* expected; // Dump of menu 100
    const char* errors;   // Joined errors
};

// The scripts are parsed under the name t.rc, and lines count from 1. In the row with sums ID_BASE
// is 0x8000, that is 32768, so ID_NEXT is 32770 and "ID_NEXT - 1" gives 32769. Names such as
// ID_FILE_NEW resolve without any #include. INACTIVE prints as D, and \a in a text becomes a tab
// just as \t does. In the rows with damage only the smallest damaged unit is lost: one item, or a
// popup together with its block. The truncated script reports the inner open block before the
// outer one.
const MenuCase s_menuCases[] = {
    {"popup with items, separator, mnemonic and shortcut",
     "100 MENU\nBEGIN\n POPUP \"&File\"\n BEGIN\n  MENUITEM \"&New\\tCtrl+N\", ID_FILE_NEW\n"
     "  MENUITEM SEPARATOR\n  MENUITEM \"E&xit\", ID_APP_EXIT\n END\nEND\n",
     "P(&File){I(&New\tCtrl+N=57600),S,I(E&xit=57665)}", ""},
    {"nested popups and a command on the bar",
     "100 MENU\nBEGIN\n POPUP \"A\"\n BEGIN\n  POPUP \"B\"\n  BEGIN\n   POPUP \"C\"\n   BEGIN\n"
     "    MENUITEM \"deep\", 7\n   END\n  END\n END\n MENUITEM \"&Help\", 8\nEND\n",
     "P(A){P(B){P(C){I(deep=7)}}},I(&Help=8)", ""},
    {"braces, comments and memory options",
     "// menus\n100 MENU DISCARDABLE /* old */\n{\n POPUP \"x\" { MENUITEM \"y\", 1 // one\n }\n}\n",
     "P(x){I(y=1)}", ""},
    {"names, sums and hex",
     "#define ID_BASE 0x8000\n#define ID_NEXT (ID_BASE + 2)\n100 MENU\nBEGIN\n POPUP \"p\"\n BEGIN\n"
     "  MENUITEM \"a\", ID_BASE\n  MENUITEM \"b\", ID_NEXT - 1\n  MENUITEM \"c\", ID_EDIT_COPY\n END\nEND\n",
     "P(p){I(a=32768),I(b=32769),I(c=57634)}", ""},
    {"options with commas or blanks",
     "100 MENU\nBEGIN\n POPUP \"p\", GRAYED\n BEGIN\n  MENUITEM \"a\", 1, CHECKED GRAYED\n"
     "  MENUITEM \"b\", 2, INACTIVE, MENUBREAK\n  MENUITEM \"c\", 3, DEFAULT, RADIO, MENUBARBREAK\n"
     "  MENUITEM \"d\", 4, HELP\n END\nEND\n",
     "P(p,G){I(a=1,CG),I(b=2,DB),I(c=3,KFR),I(d=4,H)}", ""},
    {"escapes in texts",
     "100 MENU\nBEGIN\n POPUP \"say \"\"hi\"\"\"\n BEGIN\n  MENUITEM \"a\\\\b\\\"c\\aF1\", 1\n END\nEND\n",
     "P(say \"hi\"){I(a\\b\"c\tF1=1)}", ""},
    {"byte-order mark and CRLF line ends",
     "\xEF\xBB\xBF"
     "100 MENU\r\nBEGIN\r\n MENUITEM \"\xC3\xBC"
     "ber\", 1\r\nEND\r\n",
     "I(\xC3\xBC"
     "ber=1)",
     ""},
    {"unknown name skips the item only",
     "100 MENU\nBEGIN\n POPUP \"p\"\n BEGIN\n  MENUITEM \"a\", ID_NOPE\n  MENUITEM \"b\", 2\n END\nEND\n",
     "P(p){I(b=2)}", "t.rc:5: unknown name 'ID_NOPE'"},
    {"missing comma", "100 MENU\nBEGIN\n MENUITEM \"a\" 1\n MENUITEM \"b\", 2\nEND\n", "I(b=2)",
     "t.rc:3: ',' is missing after the item text"},
    {"unterminated string", "100 MENU\nBEGIN\n MENUITEM \"a, 1\n MENUITEM \"b\", 2\nEND\n", "I(b=2)",
     "t.rc:3: unterminated string"},
    {"unknown option", "100 MENU\nBEGIN\n MENUITEM \"a\", 1, GREYED\n MENUITEM \"b\", 2\nEND\n", "I(b=2)",
     "t.rc:3: unknown option 'GREYED'"},
    {"damaged popup line skips its block",
     "100 MENU\nBEGIN\n POPUP\n BEGIN\n  MENUITEM \"a\", 1\n END\n POPUP \"q\"\n BEGIN\n  MENUITEM \"b\", "
     "2\n END\nEND\n",
     "P(q){I(b=2)}", "t.rc:3: the popup text is missing"},
    {"block without popup", "100 MENU\nBEGIN\n BEGIN\n  MENUITEM \"a\", 1\n END\n MENUITEM \"b\", 2\nEND\n",
     "I(b=2)", "t.rc:3: a block must follow POPUP"},
    {"bad escape", "100 MENU\nBEGIN\n MENUITEM \"a\\qb\", 1\n MENUITEM \"b\", 2\nEND\n", "I(b=2)",
     "t.rc:3: unknown escape '\\q'"},
    {"text that is not UTF-8",
     "100 MENU\nBEGIN\n MENUITEM \"\xFC"
     "ber\", 1\n MENUITEM \"b\", 2\nEND\n",
     "I(b=2)", "t.rc:3: text is not UTF-8"},
    {"truncated script keeps what it read", "100 MENU\nBEGIN\n POPUP \"p\"\n BEGIN\n  MENUITEM \"a\", 1\n",
     "P(p){I(a=1)}",
     "t.rc:4: END is missing for the block opened here | t.rc:2: END is missing for the block opened here"},
    {"unknown resource type is skipped with its block",
     "7 MENUX\nBEGIN\n MENUITEM \"x\", 1\nEND\n100 MENU\nBEGIN\n MENUITEM \"b\", 2\nEND\n", "I(b=2)",
     "t.rc:1: unknown resource type 'MENUX'"},
    {"comment never closed", "100 MENU\nBEGIN\n MENUITEM \"b\", 2\nEND\n/* to the end\n\n", "I(b=2)",
     "t.rc:5: unterminated comment"},
    {"stray END and a stray character", "END\n@\n100 MENU\nBEGIN\n MENUITEM \"b\", 2\nEND\n", "I(b=2)",
     "t.rc:1: END without a block | t.rc:2: unexpected character '@'"},
};

TEST(CResourceScriptTest, MenusReadAsWritten)
{
    for (const MenuCase& c : s_menuCases)
    {
        // A new object for each row keeps the errors and #define names of one script out of the
        // next.
        CResourceScript script;
        script.Parse(c.script, "t.rc");
        const CResourceScript::Menu* pMenu = script.FindMenu(MAKEINTRESOURCE(100));
        // FindMenu gives null when the menu was not read. The row then fails with "<no menu>" and
        // the loop goes on, instead of the test ending in a null pointer.
        EXPECT_EQ(pMenu != nullptr ? Dump(pMenu->items) : std::string("<no menu>"), c.expected) << c.id;
        EXPECT_EQ(Joined(script.GetErrors()), c.errors) << c.id;
    }
}

// A row is one accelerator entry and what it must turn into. If error is not empty, the entry must
// be dropped, and the three numbers are not compared; they are 0 only to fill the row.
struct AccelCase
{
    const char* id;
    const char* entry; // one line of an ACCELERATORS block
    BYTE fVirt;
    WORD key;
    WORD cmd;
    const char* error; // "" when the entry must load
};

// With VIRTKEY a letter names a key, and the key code of a letter is its capital, so "n" becomes
// 'N'. Without it the entry means the typed character, and "a" stays 'a'. "^Z" is the control
// character 26, as Z is the 26th letter. SHIFT and CONTROL need VIRTKEY, while ALT is allowed on a
// character too. The key has to fit a WORD: 0x10000 is 65536, one more than the largest value.
const AccelCase s_accelCases[] = {
    {"letter with Ctrl", "\"N\", ID_FILE_NEW, VIRTKEY, CONTROL", FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW, ""},
    {"function key by name", "VK_F9, 300, VIRTKEY, SHIFT, CONTROL", FVIRTKEY | FSHIFT | FCONTROL, VK_F9, 300,
     ""},
    {"lower-case letter names its key", "\"n\", 301, VIRTKEY, ALT", FVIRTKEY | FALT, 'N', 301, ""},
    {"key by number", "46, 302, VIRTKEY", FVIRTKEY, 46, 302, ""},
    {"control character", "\"^Z\", 303", 0, 26, 303, ""},
    {"typed character keeps its case", "\"a\", 304, ASCII", 0, 'a', 304, ""},
    {"typed character with Alt", "\"x\", 305, ALT, NOINVERT", FALT | FNOINVERT, 'x', 305, ""},
    {"control character with VIRTKEY", "\"^Z\", 306, VIRTKEY", 0, 0, 0,
     "\"^Z\" is for character entries only"},
    {"SHIFT on a character entry", "\"a\", 307, SHIFT", 0, 0, 0, "SHIFT and CONTROL need VIRTKEY"},
    {"two characters", "\"ab\", 308", 0, 0, 0, "the key must be one character or ^ and a letter"},
    {"unknown option", "\"a\", 309, VIRTKEY, CTRL", 0, 0, 0, "unknown option 'CTRL'"},
    {"missing comma", "\"a\" 310", 0, 0, 0, "',' is missing after the key"},
    {"key out of range", "0x10000, 311, VIRTKEY", 0, 0, 0, "key 65536 is out of range"},
    {"unknown command name", "\"a\", ID_NOPE", 0, 0, 0, "unknown name 'ID_NOPE'"},
};

TEST(CResourceScriptTest, AcceleratorEntriesReadAsWritten)
{
    for (const AccelCase& c : s_accelCases)
    {
        CResourceScript script;
        script.Parse(std::string("5 ACCELERATORS\nBEGIN\n ") + c.entry + "\n \"Q\", 999, VIRTKEY\nEND\n",
                     "a.rc");
        const CResourceScript::Accelerators* pTable = script.FindAccelerators(MAKEINTRESOURCE(5));
        // The table has to exist even when its first entry was refused, because damage to an entry
        // does not discard the block.
        ASSERT_NE(pTable, nullptr) << c.id;
        bool bGood = c.error[0] == 0;
        // The entry after a damaged one still loads.
        ASSERT_EQ(pTable->entries.size(), bGood ? 2u : 1u) << c.id;
        // The last entry is "Q" whether one or two were kept, so this check needs no distinction.
        EXPECT_EQ(pTable->entries.back().cmd, 999) << c.id;
        if (bGood)
        {
            EXPECT_EQ(pTable->entries[0].fVirt, c.fVirt) << c.id;
            EXPECT_EQ(pTable->entries[0].key, c.key) << c.id;
            EXPECT_EQ(pTable->entries[0].cmd, c.cmd) << c.id;
            EXPECT_TRUE(script.GetErrors().empty()) << c.id << ": " << Joined(script.GetErrors());
        }
        else
            EXPECT_EQ(Joined(script.GetErrors()), std::string("a.rc:3: ") + c.error) << c.id;
    }
}

TEST(CResourceScriptTest, IncludedHeaderOfIdsGivesNames)
{
    // A C++ header of ids as the program writes it, with what C needs and scripts ignore.
    const std::string header = "#pragma once\n#ifndef RESOURCE_H\n#define RESOURCE_H\n"
                               "#define IDR_EDITOR 130\n#define ID_SQL_FIRST 0x8100\n"
                               "#define ID_SQL_RUN (ID_SQL_FIRST + 1) // runs\n#define MAKE_ID(x) (x)\n"
                               "#define APP_NAME \"Tarvik\"\n#endif\n";
    std::vector<std::string> asked;
    // The reader notes each name it is asked for, in order, and can deliver only resource.h. The
    // list shows afterwards which includes the parser handled without asking.
    auto reader = [&](const std::string& name, std::string& text)
    {
        asked.push_back(name);
        if (name != "resource.h")
            return false;
        text = header;
        return true;
    };
    CResourceScript script;
    int nRead = script.Parse("#include <afxres.h>\n#include \"resource.h\"\n#include \"missing.h\"\n"
                             "IDR_EDITOR MENU\nBEGIN\n MENUITEM \"&Run\", ID_SQL_RUN\nEND\n"
                             "EditorKeys ACCELERATORS\nBEGIN\n VK_F5, ID_SQL_RUN, VIRTKEY\nEND\n",
                             "main.rc", reader);
    // The menu and the accelerator table are counted. The include that could not be read is
    // reported but does not stop the parse.
    EXPECT_EQ(nRead, 2);
    // afxres.h is absent from the list: its names are built in, so the parser does not ask the
    // reader for it.
    EXPECT_EQ(asked, (std::vector<std::string>{"resource.h", "missing.h"}));
    EXPECT_EQ(Joined(script.GetErrors()), "main.rc:3: cannot read 'missing.h'");
    const CResourceScript::Menu* pMenu = script.FindMenu(MAKEINTRESOURCE(130));
    ASSERT_NE(pMenu, nullptr);
    // ID_SQL_RUN is ID_SQL_FIRST + 1, that is 0x8100 + 1 = 0x8101, or 33025 in decimal. The sum
    // also shows that a name may use one defined before it and that the // comment behind it is
    // ignored.
    EXPECT_EQ(Dump(pMenu->items), "I(&Run=33025)");
    // Names that are no number name the resource, compared without regard to case.
    const CResourceScript::Accelerators* pKeys = script.FindAccelerators("editorkeys");
    ASSERT_NE(pKeys, nullptr);
    EXPECT_EQ(pKeys->entries.at(0).cmd, 0x8101);
    UINT nValue = 0;
    // A macro with parameters and a macro that is a string have no number to give, so they are not
    // symbols. They are passed over without an error, as the single message checked above shows.
    EXPECT_FALSE(script.LookupSymbol("MAKE_ID", nValue));
    EXPECT_FALSE(script.LookupSymbol("APP_NAME", nValue));
}

TEST(CResourceScriptTest, IncludeThatIncludesItselfStops)
{
    // The reader delivers the same text for any name, and that text asks for the file again, so
    // only a limit in the parser can end the chain.
    auto reader = [](const std::string&, std::string& text)
    {
        text = "#include \"self.h\"\n";
        return true;
    };
    CResourceScript script;
    script.Parse("#include \"self.h\"\n", "loop.rc", reader);
    // Exactly one error is expected: the limit is reported once, where it is reached, and not
    // again by each include on the way back.
    ASSERT_EQ(script.GetErrors().size(), 1u);
    EXPECT_NE(script.GetErrors()[0].find("nested too deeply"), std::string::npos) << script.GetErrors()[0];
}

TEST(CResourceScriptTest, DeeplyNestedPopupsAreRefusedNotOverflowed)
{
    std::string text = "100 MENU\nBEGIN\n";
    // Two thousand popups, each inside the one before and none of them closed. The parser has to
    // return with errors, and the stack must not run out on the way.
    for (int i = 0; i < 2000; ++i)
        text += "POPUP \"p\"\nBEGIN\n";
    CResourceScript script;
    script.Parse(text, "deep.rc");
    EXPECT_FALSE(script.GetErrors().empty());
}

TEST(CResourceScriptTest, LaterScriptWinsAndFilesReadTheirIncludes)
{
    AfxRemoveAllResourceScripts();
    // The tests that need files write them into a folder of their own, so the lookups depend on
    // nothing but what is written here.
    std::string folder = tarvik::test::MakeTempFolder("scripts");
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/ids.h", "#define IDR_MAIN 200\n"));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/menus.rc",
                                        "#include \"ids.h\"\n"
                                        "IDR_MAIN MENU\nBEGIN\n MENUITEM \"from file\", 1\nEND\n"));
    // menus.rc includes "ids.h" without a path, and the header lies beside it. The file is found
    // only if the name is looked up in the folder of the script and not in the current directory.
    EXPECT_TRUE(AfxAddResourceScriptFile((folder + "/menus.rc").c_str()));
    EXPECT_FALSE(AfxAddResourceScriptFile((folder + "/none.rc").c_str()));

    CResourceScript::Menu menu;
    ASSERT_TRUE(AfxFindMenuResource(MAKEINTRESOURCE(200), menu));
    EXPECT_EQ(Dump(menu.items), "I(from file=1)");

    // The generation lets a holder of something built from the scripts notice that the list has
    // changed. Only the difference is checked, as the step by which it grows is not part of the
    // promise.
    UINT nGeneration = AfxGetResourceScriptGeneration();
    AfxAddResourceScript(
        "200 MENU\nBEGIN\n MENUITEM \"later\", 2\nEND\n300 MENU\nBEGIN\nMENUITEM \"x\" 1\nEND\n", "later.rc");
    EXPECT_NE(AfxGetResourceScriptGeneration(), nGeneration);
    ASSERT_TRUE(AfxFindMenuResource(MAKEINTRESOURCE(200), menu));
    // The later menu replaces the earlier one as a whole. Items of the two are not merged, so
    // "from file" no longer appears.
    EXPECT_EQ(Dump(menu.items), "I(later=2)");
    EXPECT_EQ(Joined(AfxGetResourceScriptErrors()), "later.rc:7: ',' is missing after the item text");

    // Removing the scripts takes their errors along, so a later test starts with an empty error
    // list as well.
    AfxRemoveAllResourceScripts();
    EXPECT_FALSE(AfxFindMenuResource(MAKEINTRESOURCE(200), menu));
    EXPECT_TRUE(AfxGetResourceScriptErrors().empty());
}
// A dialog file is registered with its number but not read until a lookup needs that dialog. The
// test makes the moment of reading visible by rewriting a file between the steps and looking at
// the caption that comes back.
TEST(CResourceScriptTest, ADialogFileIsReadWhenItsTemplateIsFirstLookedUp)
{
    AfxRemoveAllResourceScripts();
    const std::string folder = tarvik::test::MakeTempFolder("dialogs");
    // Builds the text of one dialog. The caption tells which version was read, and extra is placed
    // between BEGIN and END, so it can hold a control statement, here a damaged one.
    const auto dialog = [](int id, const char* caption, const char* extra = "")
    {
        return std::to_string(id) + " DIALOGEX 0, 0, 100, 50\nCAPTION \"" + caption + "\"\nBEGIN\n" + extra +
               "END\n";
    };
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/147.rc", dialog(147, "first")));
    ASSERT_TRUE(
        tarvik::test::WriteFile(folder + "/148.rc", dialog(148, "damaged", "    LTEXT \"x\" 1, 2\n")));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/149.rc", dialog(149, "third")));
    const UINT nGeneration = AfxGetResourceScriptGeneration();
    // The number is passed along with the path because the file is not opened yet, and a lookup
    // must know which file may hold the dialog.
    AfxAddDialogScriptFile((folder + "/147.rc").c_str(), 147);
    AfxAddDialogScriptFile((folder + "/148.rc").c_str(), 148);
    AfxAddDialogScriptFile((folder + "/149.rc").c_str(), 149);
    // The generation changes at registration, before anything is read, since a lookup may already
    // have a different answer from now on.
    EXPECT_NE(AfxGetResourceScriptGeneration(), nGeneration);
    // A later script still wins over a dialog file added before it.
    AfxAddResourceScript(dialog(149, "later"), "later.rc");

    // The file is read at the first lookup of its dialog, as it is then.
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/147.rc", dialog(147, "rewritten")));
    CResourceScript::Dialog found;
    CResourceScript::Menu menu;
    // Were the file read here, the version with the caption "rewritten" would already be fixed at
    // this point; the number 147 alone must not trigger that.
    EXPECT_FALSE(AfxFindMenuResource(MAKEINTRESOURCE(147), menu)) << "a menu lookup reads no dialog file";
    ASSERT_TRUE(AfxFindDialogResource(MAKEINTRESOURCE(147), found));
    EXPECT_STREQ(found.strCaption, "rewritten");
    // The file changes again after its first lookup. The next lookup must still give "rewritten",
    // so what was read is kept and the file is not opened a second time for it.
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/147.rc", dialog(147, "too late")));
    ASSERT_TRUE(AfxFindDialogResource(MAKEINTRESOURCE(147), found));
    EXPECT_STREQ(found.strCaption, "rewritten") << "read once";
    ASSERT_TRUE(AfxFindDialogResource(MAKEINTRESOURCE(149), found));
    EXPECT_STREQ(found.strCaption, "later");
    EXPECT_FALSE(AfxFindDialogResource(MAKEINTRESOURCE(150), found));

    // The errors count every file, also the ones no lookup has read.
    const std::vector<std::string> errors = AfxGetResourceScriptErrors();
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_NE(errors[0].find("148.rc"), std::string::npos) << errors[0];
    // The control without its comma is lost, but the dialog around it stays usable with its
    // caption.
    ASSERT_TRUE(AfxFindDialogResource(MAKEINTRESOURCE(148), found));
    EXPECT_STREQ(found.strCaption, "damaged");

    // A file gone before its first lookup leaves no dialog.
    AfxRemoveAllResourceScripts();
    // 151.rc was never written. Registering it reports nothing, as the file is not opened at that
    // time, and the lookup is the place where its absence shows.
    AfxAddDialogScriptFile((folder + "/151.rc").c_str(), 151);
    EXPECT_FALSE(AfxFindDialogResource(MAKEINTRESOURCE(151), found));
    // The list belongs to the whole program, so it is emptied again to keep these dialogs out of
    // the lookups of other tests.
    AfxRemoveAllResourceScripts();
}

} // namespace
