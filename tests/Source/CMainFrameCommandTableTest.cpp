// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's command table after a whole start: every command of the frame's
// vocabulary has its status-bar prompt, follows its enable rule (a command-enable flag, always,
// a check mark, the source types), and has a handler on the frame's routing — or stands in the
// list of commands that wait for the step that brings their handler (each such step removes its
// own from that list). Also the check marks of the frame's switches.
#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "Registry/APreferenceStore.h"
#include "Source/CStateCmdUI.h"
#include "Source/MainFrameTestSupport.h"

#include "core/CCmdTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace
{
// The rule of a command selects a branch in two switches of the table test: whether a handler is
// demanded, and how the enabled state or check mark is probed. A new rule needs a place in both,
// since the first one sends unknown rules to its default, which demands a handler.
enum Rule
{
    kAlways,         // enabled whenever a handler exists
    kFlag,           // the command-enable flag of the command (or of its group)
    kFlagUpdateOnly, // the flag; a view carries the command out
    kFlagOf32787,    // the Oracle connect flag
    kCheck,          // a check mark from the frame's state
    kSourceType,     // enabled by its source type (the editor view checks the language)
    kOwnUpdate,      // an update handler of its own (FTP state, macro, script ...)
    kViewFirst,      // the editor views take it first; the frame disables it
    kDebugSession,   // enabled while a debug session runs; a view carries the command out
};

// One row of the table. The test takes everything it expects of a command from here, except for
// its place in the waiting list.
struct Command
{
    UINT nID;
    Rule rule;
    const char* pszText; // the prompt or tip of the string table; null where the menu gives it
};

// The rows are checked in this order, on one and the same frame, so a row must leave behind no
// state that a later one would trip over. The order of the numbers has no meaning. A text is
// compared in full, including case and tabs, with either half of the string resource.
const Command kCommands[] = {
    {295, kAlways, "File Tabs on or off"},
    {1143, kAlways, nullptr},
    {1147, kAlways, nullptr},
    {1153, kAlways, nullptr},
    {1154, kAlways, nullptr},
    {1159, kAlways, nullptr},
    {1174, kAlways, nullptr},
    {1182, kOwnUpdate, nullptr},
    {1199, kAlways, nullptr},
    {1201, kAlways, nullptr},
    {1812, kAlways, "Sorts the icons by date."},
    {1813, kAlways, "Sorts the icons by type."},
    {1814, kAlways, "Sorts the icons by size."},
    {59413, kAlways, "Sorts the icons alphabetically."},
    {1863, kOwnUpdate, "Connect FTP"},
    {1864, kOwnUpdate, "Disconnect FTP"},
    {1865, kOwnUpdate, "Cancel"},
    {1866, kOwnUpdate, "Up"},
    {1867, kOwnUpdate, "Go to"},
    {1868, kOwnUpdate, "Refresh"},
    {1869, kOwnUpdate, "Download"},
    {1870, kOwnUpdate, "Upload"},
    {1871, kOwnUpdate, "Delete"},
    {1872, kOwnUpdate, "Properties"},
    {1876, kOwnUpdate, "New Folder"},
    {8706, kAlways, nullptr},
    {8707, kAlways, nullptr},
    {8708, kAlways, nullptr},
    {8709, kAlways, nullptr},
    {8710, kAlways, nullptr},
    {8711, kAlways, nullptr},
    {8712, kAlways, nullptr},
    {8713, kAlways, nullptr},
    {8714, kAlways, nullptr},
    {8715, kAlways, nullptr},
    {8718, kFlag, "Shows information about the active instance."},
    {8719, kFlag, "This tool monitors the active database."},
    {8720, kAlways, "Adds a new empty project."},
    {8721, kAlways, "Save the current project."},
    {8722, kAlways, "Merge two projecs to build a new one."},
    {8723, kAlways, "Open a new project."},
    {8724, kAlways, "Save project with new name."},
    {8732, kSourceType, nullptr},
    {8733, kSourceType, nullptr},
    {8776, kSourceType, nullptr},
    {8777, kSourceType, nullptr},
    {8778, kSourceType, nullptr},
    {8779, kSourceType, nullptr},
    {8780, kSourceType, nullptr},
    {8781, kSourceType, nullptr},
    {8782, kSourceType, nullptr},
    {8783, kSourceType, nullptr},
    {8784, kSourceType, nullptr},
    {8785, kSourceType, nullptr},
    {8786, kSourceType, nullptr},
    {8787, kSourceType, nullptr},
    {8788, kSourceType, nullptr},
    {8789, kSourceType, nullptr},
    {8790, kSourceType, nullptr},
    {8791, kSourceType, nullptr},
    {8792, kSourceType, nullptr},
    {8793, kSourceType, nullptr},
    {32878, kSourceType, nullptr},
    {32880, kSourceType, nullptr},
    {32893, kSourceType, nullptr},
    {32894, kSourceType, nullptr},
    {32928, kSourceType, nullptr},
    {32935, kSourceType, nullptr},
    {8741, kOwnUpdate, "Macromanager"},
    {8743, kOwnUpdate, "Play a recorded macro."},
    {8751, kAlways, "SQL Historie Ctrl+Alt+H"},
    {8757, kFlag, "Set the active object online."},
    {8758, kFlag, "Set the active object offline."},
    {8759, kAlways, nullptr},
    {8760, kAlways, nullptr},
    {8761, kAlways, nullptr},
    {8762, kAlways, nullptr},
    {8763, kAlways, nullptr},
    {8764, kAlways, nullptr},
    {8765, kAlways, nullptr},
    {8766, kAlways, nullptr},
    {8767, kAlways, nullptr},
    {8768, kAlways, nullptr},
    {8773, kFlag, "DBA Toolbox"},
    {8774, kAlways, "Adaptor Script"},
    {8795, kCheck,
     "Set the adaptor status to on. After starting you can start the script by type the assigned key."},
    {8796, kAlways, "Find in files"},
    {8798, kOwnUpdate, "Stop adaptor script"},
    {8808, kOwnUpdate, "Show graphical dependencies"},
    {8810, kFlag, "Export"},
    {8822, kFlag, "Properties"},
    {8823, kOwnUpdate, "FTP access"},
    {8837, kViewFirst, "Insert file"},
    {8838, kViewFirst, "Column/line selection\tAlt+C"},
    {8855, kCheck, "Toggle Transfer Manager."},
    {8856, kOwnUpdate, "Starts a macro recording."},
    {8864, kAlways, "Compare/merge files"},
    {8870, kFlag, "Truncate object"},
    {8874, kAlways, "Syntax file management"},
    {32773, kFlag, "Sourcecheck"},
    {32776, kAlways, "Output window"},
    {32786, kAlways, "Workspace window"},
    {32787, kFlag, "Connect to Oracle"},
    {32789, kFlag, "Add empty folder"},
    {32826, kFlag, "Connect to MySQL"},
    {32827, kFlag, "Edit text"},
    {32828, kFlag, "Copy Text"},
    {32829, kAlways, "Preferences"},
    {32831, kFlag, "Add files"},
    {32833, kFlag, "Connectionfolder"},
    {32834, kFlag, "Locked objects"},
    {32837, kFlag, "Browser"},
    {32839, kFlag, "Database size"},
    {32840, kFlag, "Execute"},
    {32842, kCheck, "Toggles Full Screen mode on/off."},
    {32843, kFlag, "Add object"},
    {32844, kFlag, "Alter object"},
    {32845, kFlag, "Drop object"},
    {32846, kFlag, "Extract Objects"},
    {32847, kFlag, "Object finder list"},
    {32848, kFlag, "Refresh"},
    {32851, kFlag, "Save object"},
    {32852, kFlag, "Disconnect database"},
    {32853, kOwnUpdate, "Edits the active element."},
    {32854, kFlag, "Explain plan"},
    {32856, kFlag, "Compile source"},
    {32857, kAlways, "Save document"},
    {32862, kFlag, "Optimize the active table."},
    {32870, kFlag, "Check the active table in quick mode."},
    {32871, kFlag, "Check the active table in fast mode."},
    {32872, kFlag, "Check the active table in changed mode."},
    {32873, kFlag, "Check the active table in extended mode."},
    {32874, kFlag, "Analyze the active table."},
    {32875, kFlag, "Repair the active table in quick mode."},
    {32876, kFlag, "Repair the active table in extended mode."},
    {32881, kDebugSession, "Run Debugger (F9)"},
    {32882, kDebugSession, "Run to the cursor (Alt+F8)"},
    {32883, kDebugSession, "Step over (F10)"},
    {32884, kDebugSession, "Step into (F11)"},
    {32885, kDebugSession, "Stop debugger (Shift+F9)"},
    {32886, kDebugSession, "Automatic step over (Alt+F10)"},
    {32887, kDebugSession, "Automatic step into (Alt+F11)"},
    {32888, kDebugSession, "Evaluate variable (Alt+F5)"},
    {32889, kDebugSession, "Toggle breakpoint (F8)"},
    {32891, kAlways, "Edit HotKeys"},
    {32892, kFlag, "Connect to Birdstep RDM(Velocis)"},
    {32898, kFlag, "Connect to Interbase"},
    {32899, kFlagOf32787, "Connect to RDBMS"},
    {32900, kFlag, "Open SQL editor - Ctrl-M"},
    {32908, kFlagUpdateOnly, "Cancel SQL"},
    {32909, kFlag, "Profiler"},
    {32910, kFlag, "Debugger on/off"},
    {32913, kAlways, nullptr},
    {32914, kAlways, nullptr},
    {32915, kAlways, nullptr},
    {32916, kAlways, nullptr},
    {32951, kAlways, nullptr},
    {32984, kAlways, nullptr},
    {33011, kAlways, nullptr},
    {33012, kAlways, nullptr},
    {33013, kAlways, nullptr},
    {33014, kAlways, nullptr},
    {33017, kAlways, nullptr},
    {32920, kFlag, "Checks the Tablespace and shows structure of data."},
    {32924, kFlag, "View images like Jpeg, gifs etc."},
    {32925, kFlag, "Remove files/clones"},
    {32929, kFlag, "Creates a databases in the current environment."},
    {32930, kFlag, "Drops the activated database."},
    {32934, kFlag, "Session/Process information."},
    {32937, kFlag, "Mark the active column as an unused column."},
    {32938, kFlag, "Enable the active object."},
    {32939, kFlag, "Disable the active object."},
    {32941, kFlag, "Drops all columns out of a table that has been marked as unused."},
    {32943, kCheck, "Select the german language."},
    {32944, kCheck, "Select the english language."},
    {32945, kFlag, "Delete Folder"},
    {32946, kAlways, "Watchlist window."},
    {32947, kFlag, "Play MP3 files."},
    {32948, kFlag, "Stop playing the current MP3 file."},
    {32949, kAlways, "Show all inactive or active breakpoints."},
    {32950, kAlways, "Show callstack window in debug mode."},
    {32953, kFlag, "Usermanagement."},
    {32973, kAlways, "This dialog change the logos alphablending from 0 to 100 percent."},
    {32979, kAlways, "Knowledge Base"},
    {32982, kAlways, "Tutorial"},
    {32983, kFlag, "Connect to PostgreSQL"},
    {33007, kFlag, "Connect to MSSQL/SQL Server 200x"},
    {33008, kFlag, "Connect to DB2"},
    {33009, kFlag, "Connect to Ingres"},
    {33010, kAlways, "Show information"},
    {33015, kFlag, "Connect to Sand Analytic Server"},
    {33016, kFlag, "Connect to Sand Searchable Archive"},
    {33018, kFlag, "Connect to an NORQ server"},
    {57602, kAlways, "Close"},
    {57603, kOwnUpdate, "Save"},
    {57667, kAlways, "List of all TarvikSQL help topics."},
    {57670, kAlways, "Show the TarvikSQL help system."},
    {59392, kCheck, "Toolbar on or off"},
    {59408, kCheck, "Small Icons"},
    {59409, kCheck, "Large Icons"},
    {59410, kCheck, "List"},
    {59411, kCheck, "Details"},
};

// Commands whose handler comes with a later step; each step removes its own.
const std::set<UINT>& Waiting()
{
    // A command listed here must have a row in the table and must not have a handler yet. Both are
    // checked, so an entry that is forgotten after its handler arrives makes the test fail. The
    // three entries have flag rules, and these are tested even while the handler is awaited.
    static const std::set<UINT> ids = {
        8810,
        32851,
        32899,
    };
    return ids;
}

// Starts the whole application for each test, so changes to flags and switches in one test cannot
// reach the next.
class CMainFrameCommandTableTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        // The base prepares the surroundings in which the application starts, so it runs before
        // the application is created.
        StartedProgramTest::SetUp();
        m_pApp = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
        m_pFrame = m_pApp->GetMainFrame();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a fatal failure in SetUp. If InitInstance failed,
        // m_pFrame is still null here.
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        // The application goes after its window and before the base fixture is torn down, the
        // reverse of the order in SetUp.
        m_pApp.reset();
        StartedProgramTest::TearDown();
    }
    // What the update of nID decided: enabled (-1: nothing said) and the check mark (-1: none).
    struct State
    {
        // BOOL is an int, so it has room for -1 beside TRUE and FALSE. That is why the tests
        // compare with EXPECT_EQ and not with EXPECT_TRUE, which would take -1 for enabled.
        BOOL m_bEnabled;
        int m_nCheck;
    };
    State Update(UINT nID)
    {
        // A fresh state object per question, so no answer is left over from an earlier command. As
        // in MFC, the TRUE disables a command that has no handler, unless an update handler has
        // already set its state.
        CStateCmdUI state(nID);
        state.DoUpdate(m_pFrame, TRUE);
        return {state.m_bEnabled, state.m_nCheck};
    }
    BOOL HasHandler(UINT nID)
    {
        // As in MFC, passing a handler info structure makes the routing look up the handler
        // without calling it. With a null pointer there, this question would carry out the
        // command, be it a dialog or a disconnect.
        AFX_CMDHANDLERINFO info = {};
        return m_pFrame->OnCmdMsg(nID, CN_COMMAND, nullptr, &info);
    }

    std::unique_ptr<CTarvikApp> m_pApp;
    // Not owned: it is the application's frame, fetched after InitInstance.
    CMainFrame* m_pFrame = nullptr;
};
} // namespace

// Walks the table once and checks three things per row: the prompt, the presence of a handler, and
// the behaviour of the update. The waiting list is compared with the table at the end.
TEST_F(CMainFrameCommandTableTest, EveryCommandHasItsPromptRuleAndHandler)
{
    std::set<UINT> seen;
    for (const Command& command : kCommands)
    {
        // Adds the command number to any failure below, which would otherwise not say which row it
        // belongs to.
        SCOPED_TRACE(command.nID);
        seen.insert(command.nID);
        if (command.pszText)
        {
            // The string has the same number as the command and holds the prompt and, after a line
            // break, the tip. For "Connect\nOpen" Find gives 7, so Left(7) is "Connect" and Mid(8)
            // is "Open". Without a break the whole string is the prompt and the tip stays empty.
            CString text;
            EXPECT_TRUE(text.LoadString(command.nID));
            const int nBreak = text.Find('\n');
            const CString prompt = nBreak < 0 ? text : text.Left(nBreak);
            const CString tip = nBreak < 0 ? CString() : text.Mid(nBreak + 1);
            // Either half may match. A failure prints the complete string with its break.
            EXPECT_TRUE(prompt == command.pszText || tip == command.pszText) << text.GetString();
        }
        const BOOL bWaiting = Waiting().count(command.nID) != 0;
        const BOOL bHandler = HasHandler(command.nID);
        // The first switch is about the handler alone. The rules listed by name are left out
        // because a view takes part in these commands, and the frame need not have a handler.
        switch (command.rule)
        {
        case kFlagUpdateOnly:
        case kViewFirst:
        case kSourceType:
        case kDebugSession:
            break; // carried out by a view
        default:
            // Together the two checks demand exactly one of the two: a handler, or a place in the
            // waiting list.
            EXPECT_TRUE(bHandler || bWaiting) << "no handler and not waiting for a later step";
            EXPECT_FALSE(bHandler && bWaiting) << "handled: leave the waiting list";
            break;
        }
        // The second switch probes the update. It runs for waiting commands too, because a command
        // can follow its enable rule before it has a handler.
        switch (command.rule)
        {
        case kFlag:
        case kFlagUpdateOnly:
        {
            // Commands of a group share a flag, so the flag's number has to be asked for and may
            // differ from the command's.
            const UINT nFlag = CMainFrame::FlagOfCommand(command.nID);
            // Both positions are tried. A command that ignores its flag would pass one of the two
            // checks by chance, but not both.
            m_pFrame->SetCommandEnabled(nFlag, FALSE);
            EXPECT_EQ(Update(command.nID).m_bEnabled, FALSE);
            m_pFrame->SetCommandEnabled(nFlag, TRUE);
            EXPECT_EQ(Update(command.nID).m_bEnabled, TRUE);
            // Leaves the flag on for 32833 and 32900 and off for the rest, so that what was
            // switched on for the check does not stay on for later rows.
            m_pFrame->SetCommandEnabled(nFlag, command.nID == 32833 || command.nID == 32900);
            break;
        }
        case kFlagOf32787:
            // This rule ties the command to the flag for connecting to Oracle, which has its own
            // setter on the frame. It is probed in both positions like the other flags and left
            // off.
            m_pFrame->SetConnectOracleEnabled(FALSE);
            EXPECT_EQ(Update(command.nID).m_bEnabled, FALSE);
            m_pFrame->SetConnectOracleEnabled(TRUE);
            EXPECT_EQ(Update(command.nID).m_bEnabled, TRUE);
            m_pFrame->SetConnectOracleEnabled(FALSE);
            break;
        case kAlways:
            // A command without a handler is disabled by the update, so a waiting one could not
            // pass. None of the present waiting commands has this rule.
            if (!bWaiting)
                EXPECT_EQ(Update(command.nID).m_bEnabled, TRUE);
            break;
        case kCheck:
            // A value of -1 means that no update handler set a check mark. Both 0 and 1 are
            // accepted, as the rule is about having a mark and not about its position. The two
            // language commands are checked even if they were on the waiting list.
            if (!bWaiting || command.nID == 32943 || command.nID == 32944)
                EXPECT_NE(Update(command.nID).m_nCheck, -1) << "a check mark";
            break;
        case kSourceType:
            // Enabled and disabled are both accepted here. What fails is -1, which means that
            // nobody decided.
            EXPECT_NE(Update(command.nID).m_bEnabled, -1) << "its source type decides";
            break;
        case kDebugSession:
        {
            // The flags say nothing: only the running session does.
            m_pFrame->SetCommandEnabled(command.nID, TRUE);
            // Still disabled although its flag was just set, which shows that the flag has no say.
            // Starting the session then enables the command with the flag unchanged.
            EXPECT_EQ(Update(command.nID).m_bEnabled, FALSE);
            m_pFrame->SetDebuggerRunning(TRUE);
            EXPECT_EQ(Update(command.nID).m_bEnabled, TRUE);
            // Session and flag are both reset. A session left running would change the answers for
            // later rows, such as 32910, which is disabled during one.
            m_pFrame->SetDebuggerRunning(FALSE);
            m_pFrame->SetCommandEnabled(command.nID, FALSE);
            break;
        }
        // No state is checked for these. Commands with an update of their own had their handler
        // checked above, while for the ones a view takes first the prompt is the sole check.
        case kOwnUpdate:
        case kViewFirst:
            break;
        }
    }
    // Finds numbers in the waiting list that no row uses, such as a mistyped one, which the loop
    // above would never come across.
    for (UINT nID : Waiting())
        EXPECT_TRUE(seen.count(nID)) << nID << " is no command of the table";
}

TEST_F(CMainFrameCommandTableTest, SwitchesShowTheirCheckMarks)
{
    // Unchecked at the start, so that the 1 below can be credited to the command sent in between.
    EXPECT_EQ(Update(32909).m_nCheck, 0);
    // Enabling and switching on are separate steps: this makes the command available, and the
    // WM_COMMAND after it turns the profiler on. SendMessage returns after the handler has run, so
    // the state can be read at once.
    m_pFrame->SetProfilerEnabled(TRUE);
    m_pFrame->SendMessage(WM_COMMAND, 32909);
    const State profiler = Update(32909);
    EXPECT_EQ(profiler.m_nCheck, 1);
    EXPECT_EQ(profiler.m_bEnabled, TRUE);
    // The check mark and the frame's own switch must agree.
    EXPECT_TRUE(m_pFrame->IsProfilerOn());

    m_pFrame->SetDebuggerEnabled(TRUE);
    EXPECT_EQ(Update(32910).m_bEnabled, TRUE);
    // Being available does not set the mark: enabled is TRUE while the check is still 0.
    EXPECT_EQ(Update(32910).m_nCheck, 0);
    m_pFrame->SetDebuggerRunning(TRUE);
    // The enable flag is still set from above, yet the running session overrules it. Nothing is
    // switched back afterwards, as TearDown discards this frame.
    EXPECT_EQ(Update(32910).m_bEnabled, FALSE) << "not while a debug session runs";

    // The program runs in English: English checked and disabled, German offered.
    EXPECT_EQ(Update(32944).m_nCheck, 1);
    // The language in use carries the mark and cannot be chosen again. The other language is
    // unmarked and enabled, so one of the two is on offer.
    EXPECT_EQ(Update(32944).m_bEnabled, FALSE);
    EXPECT_EQ(Update(32943).m_nCheck, 0);
    EXPECT_EQ(Update(32943).m_bEnabled, TRUE);

    // Full screen and adaptor mode are both off after a start. The expected value is 0 and not -1:
    // the mark exists but is not set.
    EXPECT_EQ(Update(32842).m_nCheck, 0);
    EXPECT_EQ(Update(8795).m_nCheck, 0);
}
