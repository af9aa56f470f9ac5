// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's media and tool commands with recording nodes in the started program:
// Play and Stop reaching the media and sound hooks (a path holding quotes, an unknown extension, a
// second MP3 stopping the first), online and offline for one node and for a selection, and the forum
// notice once per run.
#include "CMainFrame.h"

#include "Tree/ATreeFile.h"
#include "Tree/AWorkTree.h"
#include "CTarvikApp.h"
#include "Dialogs/AInformationDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "TreeNodeTestSupport.h"

#include "support/TestSupport.h"

#include "ui/CListBox.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/SoundTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
// One log for the three hooks below, so a test sees the order across the players and not only
// within one. It lives at file scope because the hooks are free functions with no state of their
// own.
std::vector<std::string>
    g_played; // "media <path>", "media stop", "wave <path>", "wave stop", "mci <command>"

// A null path is the request to stop, logged as "media stop". TRUE reports success, so the command
// goes on as if a player had taken the file.
BOOL RecordMedia(LPCTSTR pszPath)
{
    g_played.push_back(pszPath ? std::string("media ") + pszPath : "media stop");
    return TRUE;
}
BOOL RecordWave(LPCTSTR pszPath)
{
    g_played.push_back(pszPath ? std::string("wave ") + pszPath : "wave stop");
    return TRUE;
}
// The command is joined straight to a string, so it must not be null; stopping arrives here as a
// command text of its own.
void RecordMci(LPCTSTR pszCommand)
{
    g_played.push_back(std::string("mci ") + pszCommand);
}

// A recording node that records being set online and offline.
class AOnlineNode : public ARecordingNode
{
public:
    // Both overrides write to the static list of ARecordingNode, so the entries of several nodes
    // keep their common order, as in "online FIRST", "online SECOND".
    void OnEnableObject() override { Events().push_back("online " + std::string(GetName().GetString())); }
    void OnDisableObject() override { Events().push_back("offline " + std::string(GetName().GetString())); }
};

class ToolCommandsTest : public TreeNodeTest
{
protected:
    void SetUp() override
    {
        TreeNodeTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function. Without this check the
        // lines below would go on and use m_app although it may not be ready.
        if (HasFatalFailure())
            return;
        m_pMain = m_app->GetMainFrame();
        // The hook holds this, so TearDown has to take it away before the fixture is gone. A box
        // with only an OK button gets IDOK; others get m_nAnswer as it stands at that moment, so a
        // test can change the answer between two commands.
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR, UINT nType)
            {
                m_boxes.emplace_back(text);
                return (nType & MB_TYPEMASK) == MB_OK ? IDOK : m_nAnswer;
            });
        // The log outlives a test, so entries of an earlier one are dropped here.
        g_played.clear();
        AfxSetMediaOutputHook(RecordMedia);
        AfxSetSoundOutputHook(RecordWave);
        AfxSetMciCommandHook(RecordMci);
        m_folder = tarvik::test::MakeTempFolder("media");
    }
    void TearDown() override
    {
        AfxSetMediaOutputHook(nullptr);
        AfxSetSoundOutputHook(nullptr);
        AfxSetMciCommandHook(nullptr);
        // Tests set this hook with lambdas that refer to their local variables, which are gone by
        // now. Like the others it is cleared before the base TearDown, so that nothing done there
        // can call it.
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        TreeNodeTest::TearDown();
    }
    // A file of the project with the given name and content, made the active node.
    std::string SelectFile(const std::string& name, const std::string& content = "ID3")
    {
        const std::string path = m_folder + "/" + name;
        // The unnamed stream closes at the end of the statement, so the content is on disk before
        // AddFile sees the path. Binary mode keeps the bytes unchanged.
        std::ofstream(path, std::ios::binary) << content;
        Select(m_pWorkBar->GetProjectElement());
        m_pWorkBar->AddFile(path.c_str());
        // The new node is found by its path among the direct children of the project element. The
        // cast passes over children that are no files; if no path matches, the project element
        // stays selected.
        for (HTREEITEM h = m_pTree->GetChildItem(m_pWorkBar->GetProjectElement()->GetTreeItem()); h;
             h = m_pTree->GetNextSiblingItem(h))
            if (auto* pFile = dynamic_cast<ATreeFile*>(m_pWorkBar->GetElement(h));
                pFile && std::string(pFile->GetFilePath()) == path)
                Select(pFile);
        return path;
    }
    void Select(ATreeElement* pNode)
    {
        // The tree's selection and the work bar's active element are set separately, so both must
        // be given the same item. A null node passes a null item to both.
        m_pTree->SelectItem(pNode ? pNode->GetTreeItem() : nullptr);
        m_pWorkBar->SetActiveElement(pNode ? pNode->GetTreeItem() : nullptr);
    }
    void Command(UINT nId)
    {
        // Enabled first, so the result does not hang on whether the frame has updated the command
        // for the new selection. SendMessage returns only after the handler, so the logs can be
        // read at once.
        m_pMain->SetCommandEnabled(nId, TRUE);
        m_pMain->SendMessage(WM_COMMAND, nId);
    }
    AOnlineNode* Node(const char* pszName)
    {
        auto* pNode = new AOnlineNode;
        pNode->SetName(pszName);
        pNode->SetElementType(128);
        // The insertion comes before AddElement, which needs the tree item made here. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(pNode->InsertIntoTree(m_pTree, nullptr));
        m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        return pNode;
    }

    CMainFrame* m_pMain = nullptr;
    std::vector<std::string> m_boxes;
    int m_nAnswer = IDYES;
    std::string m_folder;
};

// The smallest RIFF/WAVE file PlaySound accepts.
std::string WaveBytes()
{
    std::string fmt("fmt ", 4);
    const char fmtBody[20] = {16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x40, 0x1f, 0, 0, 1, 0, 8, 0};
    // The lengths are given because these pieces hold zero bytes; a string built without a length
    // would end at the first one.
    std::string data = std::string("RIFF") + std::string("\x24\0\0\0", 4) + "WAVE" + fmt +
                       std::string(fmtBody, 20) + "data" + std::string("\0\0\0\0", 4);
    return data;
}
} // namespace

TEST_F(ToolCommandsTest, PlayHandsAnMp3PathToTheMediaLayerAsItStandsAndStopsWhatPlays)
{
    // A path holding quotes reaches the media layer whole; no MCI command is made from it.
    const std::string quoted = SelectFile("it's \"loud\" close all.mp3");
    Command(32947);
    // The extension in capitals shows that its case does not matter. Each start is preceded by the
    // same three stops, also when nothing has played yet.
    const std::string second = SelectFile("second.MP3");
    Command(32947);
    const std::string stopMidi = "mci stop MidiDemo";
    EXPECT_EQ(g_played, (std::vector<std::string>{"media stop", "wave stop", stopMidi, "media " + quoted,
                                                  "media stop", "wave stop", stopMidi, "media " + second}));
    g_played.clear();
    Command(32948);
    EXPECT_EQ(g_played, (std::vector<std::string>{"media stop", "wave stop", stopMidi}));
}

TEST_F(ToolCommandsTest, PlayGivesWaveFilesToTheSoundPlayerAndIgnoresOtherKinds)
{
    const std::string wave = SelectFile("bell.wav", WaveBytes());
    Command(32947);
    // The stops for wave and MIDI come twice: once with the general stop, and again just before
    // the file is started.
    EXPECT_EQ(g_played, (std::vector<std::string>{"media stop", "wave stop", "mci stop MidiDemo", "wave stop",
                                                  "mci stop MidiDemo", "wave " + wave}));
    for (const char* pszName : {"song.ogg", "noextension"})
    {
        SelectFile(pszName);
        // Cleared after the file is selected, so only the command counts. An empty log means that
        // not even the stops were sent: what plays goes on.
        g_played.clear();
        Command(32947);
        EXPECT_TRUE(g_played.empty()) << pszName;
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ToolCommandsTest, OnlineAsksForOneNodeAndConfirmsASelection)
{
    AOnlineNode* pFirst = Node("FIRST");
    AOnlineNode* pSecond = Node("SECOND");
    Select(pFirst);
    ARecordingNode::Events().clear();
    m_nAnswer = IDNO;
    // Answered with No. That nothing went online shows further down, where "offline FIRST" is the
    // only event in the list.
    Command(8757);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Are you sure you want to set the active object online ?");
    m_nAnswer = IDYES;
    Command(8758);
    EXPECT_EQ(m_boxes.back(), "Are you sure you want to set the active object offline ?");
    EXPECT_EQ(ARecordingNode::Events(), std::vector<std::string>{"offline FIRST"});

    // A selection: one confirmation for both, led by the operation; Cancel changes nothing.
    m_pTree->SetItemState(pSecond->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
    std::vector<std::string> lines;
    int nAnswer = IDCANCEL;
    // The lambda refers to nAnswer and lines, so setting nAnswer to IDOK later changes the answer
    // without a new hook.
    AfxSetModalLoopHook(
        [&](CWnd* pDialog)
        {
            lines = ConfirmationLines(pDialog);
            pDialog->SendMessage(WM_COMMAND, nAnswer, 0);
        });
    ARecordingNode::Events().clear();
    m_boxes.clear();
    Command(8757);
    EXPECT_TRUE(ARecordingNode::Events().empty());
    nAnswer = IDOK;
    // Emptied so that the size checked below comes from the second dialog and not from the
    // cancelled one.
    lines.clear();
    Command(8757);
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 looks only at the start, so 0 means that the line begins with this
    // text.
    EXPECT_EQ(lines[0].rfind("Set object online", 0), 0u) << lines[0];
    EXPECT_EQ(ARecordingNode::Events(), (std::vector<std::string>{"online FIRST", "online SECOND"}));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ToolCommandsTest, TheForumNoticeComesOncePerRun)
{
    int nNotices = 0;
    AfxSetModalLoopHook(
        [&](CWnd* pDialog)
        {
            if (dynamic_cast<AInformationDlg*>(pDialog))
                ++nNotices;
            pDialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
    // Other dialogs would be closed too but not counted, so the result speaks only of the notice.
    Command(32979);
    Command(32979);
    EXPECT_EQ(nNotices, 1);
}
