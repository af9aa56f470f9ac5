// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the project files in the started program: the bytes the writer produces, the reader
// rebuilding the tree from them, private projects on another machine, merging, nodes whose
// insertion fails, the conversion of old files, protected secrets and failing writes.
#include "DockableWindow/AWorkBar.h"

#include "Windows/AClassRegistrar.h"
#include "Tree/ATreeFile.h"
#include "Tree/ATreeFolder.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AProjectPasswordDlg.h"
#include "Tree/AProjectPropertiesDlg.h"
#include "Services/AElementEntry.h"
#include "DockableWindow/AOutputBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "DockableWindow/AWorkBarTestHooks.h"
#include "WorkBarTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CComboBox.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

// A node of these tests: inserted under its name, with stored parameters; one class marks
// parameter 1 secret, another plays a connection root whose login fails during a project read
// (its item stays, unconnected, and the insertion reports failure).
class AProjectTestNode : public ATreeElement
{
    DECLARE_DYNCREATE(AProjectTestNode)
public:
    // The class name set here is the text a project file stores for the node. The read looks the
    // class up by it, so it has to match the registered class, and each derived class sets its own
    // name again after this constructor has run.
    AProjectTestNode() { SetClassName("AProjectTestNode"); }
    // The label of the new item is the node's name, so SetName has to come before this call; Add
    // keeps that order.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override
    {
        return Create(pTree, GetName(), 0, 0, pParent);
    }
    // The tests make nodes with new, and the node frees itself here. A node on the stack or owned
    // by a smart pointer must not be given to the tree.
    void DeleteElement() override { delete this; }
};
IMPLEMENT_DYNCREATE(AProjectTestNode, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(AProjectTestNode);

class AProjectSecretNode : public AProjectTestNode
{
    DECLARE_DYNCREATE(AProjectSecretNode)
public:
    AProjectSecretNode()
    {
        SetClassName("AProjectSecretNode");
        // Parameters count from zero: of {"scott", "tiger"} the second value is the secret one,
        // while "scott" at index 0 is stored like an ordinary parameter.
        SetStoredParameterSecret(1);
    }
};
IMPLEMENT_DYNCREATE(AProjectSecretNode, AProjectTestNode)
TARVIK_REGISTER_TREE_CLASS(AProjectSecretNode);

class AProjectFailingRoot : public AProjectTestNode
{
    DECLARE_DYNCREATE(AProjectFailingRoot)
public:
    AProjectFailingRoot() { SetClassName("AProjectFailingRoot"); }
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override
    {
        // The item is made first and the failure reported afterwards, so the label is in the tree
        // although the caller sees FALSE. Outside a project read the real result goes back,
        // because Add expects TRUE when a test builds the tree it is going to save.
        const BOOL bInserted = AProjectTestNode::InsertIntoTree(pTree, pParent);
        return WorkBar() && WorkBar()->IsLoadingProject() ? FALSE : bInserted;
    }
};
IMPLEMENT_DYNCREATE(AProjectFailingRoot, AProjectTestNode)
TARVIK_REGISTER_TREE_CLASS(AProjectFailingRoot);

namespace
{
// Stands for the computer the program believes it runs on. A test assigns another text to open a
// file as if on a different machine, so SetUp puts the first value back for the next test.
CString g_machine = "host-a GenuineIntel";
// Reads the global at each call, so a new value in g_machine counts from the next query on without
// installing the hook again.
CString MachineText()
{
    return g_machine;
}

// Number of writes that still succeed. With 3, three calls write at most 100 bytes each and the
// fourth fails. A negative start value does not reach zero by counting down in any practical run,
// so it means no failure.
int g_nWritesBeforeFailure = -1;
ssize_t FailingWrite(int fd, const void* pData, size_t nBytes)
{
    if (g_nWritesBeforeFailure == 0)
    {
        // A failing write reports its reason through errno; ENOSPC is what a full disk gives.
        errno = ENOSPC;
        return -1;
    }
    --g_nWritesBeforeFailure;
    // At most 100 bytes are taken per call, as a real write may also accept less than asked. A
    // 200-byte record therefore needs at least two calls, and the caller has to carry on with the
    // rest.
    return ::write(fd, pData, nBytes < 100 ? nBytes : 100);
}

// The length is given explicitly, so the string holds exactly these 10 bytes; the tests add 10 to
// its position to reach the scrambled text behind it.
const std::string kSignature("\x10\x34\x12\xAA\x56\x88\x10\x33\x20\x76", 10);

// Each test runs against a freshly started program with its own temporary folder. Machine text,
// message boxes, modal dialogs and file writes are answered by hooks, so a test sets up its
// answers before the call that needs them and reads the recorded boxes and output afterwards.
class ProjectFileTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        g_machine = "host-a GenuineIntel";
        // Installed before the program starts, so no query of the real machine can get into a
        // test's file.
        AWorkBarSetMachineQueryForTest(MachineText);
        folder = tarvik::test::MakeTempFolder("projects");
        m_pApp = std::make_unique<CTarvikApp>();
        Start(*m_pApp);
        // Drops boxes shown during the start, so a test finds just those it caused itself.
        AfxClearMessageBoxRecords();
        // Answers scripted by the test are used up from the front, one per box. Once the list is
        // empty, a Yes/No question gets Yes and a plain notice gets OK, so an unexpected box does
        // not block the run but still shows up in the records.
        AfxSetMessageBoxHook(
            [this](LPCTSTR, LPCTSTR, UINT nType)
            {
                if (!answers.empty())
                {
                    const int nAnswer = answers.front();
                    answers.erase(answers.begin());
                    return nAnswer;
                }
                return (nType & MB_YESNO) ? IDYES : IDOK;
            });
    }
    // The hooks go first, since the password hook captures this fixture and the other two would
    // reach into the next test. The window is destroyed before the program object, and the base
    // class cleans up last, when nothing of the program is left.
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AWorkBarSetMachineQueryForTest(nullptr);
        AWorkBarSetWriteFunctionForTest(nullptr);
        // A test may have closed the main window itself, as the closing question test does; then
        // there is no handle left to destroy.
        if (m_pApp->GetMainFrame() && m_pApp->GetMainFrame()->GetSafeHwnd())
            m_pApp->GetMainFrame()->DestroyWindow();
        m_pApp.reset();
        WorkBarTest::TearDown();
    }

    // These three ask the program at each call instead of keeping pointers, so a test can go on
    // using them after NewProject or OpenProject.
    AWorkBarDlg* Bar() { return m_pApp->GetWorkBarDlg(); }
    AWorkTree* Tree() { return Bar()->GetWorkTree(); }
    ATreeProject* Project() { return Bar()->GetProjectElement(); }
    std::string Path(const char* pszName) { return folder + "/" + pszName; }

    // A node of the class under pParent (the project node without one), registered and active.
    ATreeElement* Add(ATreeElement* pNode, const char* pszName, ATreeElement* pParent = nullptr,
                      std::vector<CString> parameters = {})
    {
        // Name and parameters are set before the insertion, because InsertIntoTree takes its label
        // from the name.
        pNode->SetName(pszName);
        for (size_t i = 0; i < parameters.size(); ++i)
            pNode->SetStoredStringParameter(parameters[i], int(i));
        EXPECT_TRUE(pNode->InsertIntoTree(Tree(), pParent ? pParent : Project()));
        // Registration needs the tree item, which exists only once the insertion has run. Without
        // it Bar()->GetElement could not lead from the item back to this node.
        Bar()->AddElement(pNode, pNode->GetTreeItem());
        return pNode;
    }
    // Saves without a dialog: the name and the file flag 1 together tell SaveProject that the
    // project already has its file. With the flag at 0 it asks for a name even if one is set. The
    // result is 1 for a saved project and 0 for a cancelled or failed save.
    int SaveTo(const std::string& path)
    {
        Bar()->SetProjectName(path.c_str());
        Bar()->SetProjectFileFlag(1);
        return Bar()->SaveProject();
    }
    // "label(expanded)" of every item below the root, depth first, with indentation.
    std::vector<std::string> Shape()
    {
        // The project node itself is not listed, so an empty project gives an empty list and the
        // project label needs a check of its own. A closed folder inside an open one reads "open
        // +", "  closed".
        std::vector<std::string> lines;
        // A std::function held by name, because the lambda has to call itself for the children.
        std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM hParent, int nDepth)
        {
            for (HTREEITEM h = Tree()->GetChildItem(hParent); h; h = Tree()->GetNextSiblingItem(h))
            {
                const bool bExpanded = Tree()->GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED;
                lines.push_back(std::string(size_t(nDepth) * 2, ' ') + std::string(Tree()->GetItemText(h)) +
                                (bExpanded ? " +" : ""));
                // Children are visited whether or not the parent is expanded, so nodes hidden
                // under a closed folder are compared too.
                walk(h, nDepth + 1);
            }
        };
        walk(Tree()->GetRootItem(), 0);
        return lines;
    }
    // Holds the boxes since the records were last cleared, in the order shown. A test that
    // compares the whole list clears the records just before the step it checks.
    std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> texts;
        for (const AFX_MESSAGEBOX_RECORD& record : AfxGetMessageBoxRecords())
            texts.emplace_back(record.strText);
        return texts;
    }
    // The output text grows over the whole test, so most checks search for a line in it; one that
    // expects a line to be missing has to clear the output first.
    std::string Output() { return std::string(m_pApp->GetMainFrame()->GetOutputBar()->GetMessageText()); }
    // The password dialog answers with the entries in turn (an empty list: Cancel).
    void AnswerPasswords(std::vector<std::string> entries)
    {
        // Counting starts again with each call, so passwordDialogs tells how many dialogs came up
        // since the answers were last set.
        passwordDialogs = 0;
        // The entries are captured by value because the hook outlives this call. With {"a", "b"}
        // the first two dialogs get these texts and a third is cancelled, leaving the counter at
        // 3.
        AfxSetModalLoopHook(
            [this, entries](CWnd* pWnd)
            {
                // The hook is called for other modal windows as well; they are left alone and not
                // counted.
                auto* pDialog = dynamic_cast<AProjectPasswordDlg*>(pWnd);
                if (pDialog == nullptr)
                    return;
                const size_t n = size_t(passwordDialogs++);
                // Running out of entries cancels the dialog, so a program that asks more often
                // than expected ends the test with a wrong count instead of waiting for input.
                if (n >= entries.size())
                {
                    pDialog->EndDialog(IDCANCEL);
                    return;
                }
                // The text goes into the real field and OK is sent as a command, so the dialog's
                // own handling of the entry is what runs.
                pDialog->SetDlgItemText(AProjectPasswordDlg::kPasswordId, entries[n].c_str());
                pDialog->SendMessage(WM_COMMAND, IDOK);
            });
    }

    std::unique_ptr<CTarvikApp> m_pApp;
    std::string folder;
    // Button ids for the coming message boxes, first one first; each box takes one away.
    std::vector<int> answers;
    int passwordDialogs = 0;
};

// Cuts one fixed-width field out of the file. If the file ends inside the field the result is
// shorter, and a start behind the end throws, so a truncated file cannot pass a comparison.
std::string Record(const std::string& bytes, size_t nAt, size_t nWidth)
{
    return bytes.substr(nAt, nWidth);
}
} // namespace

// Fixes the layout the other tests count from: 200 bytes of header, 400 of machine record and 200
// of project label. The first item record therefore starts at byte 800.
TEST_F(ProjectFileTest, EmptyProjectIsTheThreeHeaderRecords)
{
    const std::string path = Path("empty.all");
    ASSERT_EQ(SaveTo(path), 1);
    const std::string bytes = tarvik::test::ReadFile(path);
    ASSERT_EQ(bytes.size(), 800u);
    // Header: blanks, the signature, the scrambled project text with this version.
    const std::string header = Record(bytes, 0, 200);
    // The position of the signature is searched for, not fixed: the header is filled with blanks
    // from the left and its scrambled text varies in length.
    const size_t nSignature = header.find(kSignature);
    ASSERT_NE(nSignature, std::string::npos);
    EXPECT_EQ(header.find_first_not_of(' '), nSignature);
    CString text, version;
    ASSERT_TRUE(AUtil().UnscrambleValue(header.substr(nSignature + 10).c_str(), text, version));
    // The text is the private flag, an underscore and the password hash. Here the flag is 0 and
    // the hash is empty; a private project with a password starts with "1_$argon2id".
    EXPECT_EQ(text, "0_");
    EXPECT_EQ(version, "1.41");
    // Machine record: the scrambled machine text, right-aligned in 400.
    CString machine = Record(bytes, 200, 400).c_str();
    machine.Trim();
    EXPECT_EQ(machine, AUtil().ScrambleValue("host-a GenuineIntel", "1.41"));
    // 185 blanks and the 15 characters of the label fill the field of 200.
    EXPECT_EQ(Record(bytes, 600, 200), std::string(185, ' ') + "unnamed project");
    EXPECT_NE(Output().find(("Project " + path + " has been saved as a public project.").c_str()),
              std::string::npos);
    EXPECT_TRUE(Bar()->IsProjectSaved());
    // A successful save also puts the project first in the list of recent projects.
    EXPECT_EQ(AUtil().GetRecentProject(1), path.c_str());
}

// Walks through the item record byte by byte: level, expansion flag and another flag in 9 bytes,
// the item id in 20, the count in 8, label and comma in 101, and the class name in 100, 238 bytes
// together. The parameters follow directly, each behind its own marker, up to the end marker.
TEST_F(ProjectFileTest, FolderWithAFileGivesTwoRecordsWithTheirLevelsAndMarkers)
{
    ATreeElement* pFolder = Add(new ATreeFolder, "Scripts");
    Add(new ATreeFile("/tmp/a.sql"), "/tmp/a.sql", pFolder);
    const std::string path = Path("folder.all");
    ASSERT_EQ(SaveTo(path), 1);
    const std::string bytes = tarvik::test::ReadFile(path);
    const std::string first = Record(bytes, 800, 238);
    // The folder has level 1 because the project node above it is level 0. The expansion flag is
    // taken from the live tree, so the test does not depend on whether adding a child opened the
    // folder.
    EXPECT_EQ(first.substr(0, 9),
              "0001-" + std::string(Tree()->GetItemState(pFolder->GetTreeItem(), TVIS_EXPANDED) ? "1" : "0") +
                  "-0-");
    char szId[32];
    // The id is the item's handle printed into 20 columns. It differs from run to run, so the
    // expected text has to be built here.
    std::snprintf(szId, sizeof szId, "%20ld", reinterpret_cast<long>(pFolder->GetTreeItem()));
    EXPECT_EQ(first.substr(9, 20), szId) << "the item id";
    EXPECT_EQ(first.substr(29, 8), "-000003,") << "root, folder and file";
    // The label is right-aligned in 100 characters, 93 blanks and the 7 of "Scripts", and the
    // comma ends the field.
    EXPECT_EQ(first.substr(37, 101), std::string(93, ' ') + "Scripts,");
    EXPECT_EQ(first.substr(138), std::string(89, ' ') + "ATreeFolder");
    // The folder keeps no parameters: the end marker alone.
    EXPECT_EQ(bytes.substr(1038, 2), "\x03\x04");
    // 800 + 238 for the folder's record and 2 for its end marker give 1040, where the file's
    // record begins.
    const std::string second = Record(bytes, 1040, 238);
    EXPECT_EQ(second.substr(0, 9), "0002-0-0-");
    EXPECT_EQ(second.substr(29, 8), "-000003,") << "the same count in every record";
    EXPECT_EQ(second.substr(138), std::string(91, ' ') + "ATreeFile");
    // The file's path: one parameter, scrambled (10 bytes), then the end marker.
    EXPECT_EQ(bytes.substr(1278, 2), "\x01\x02");
    CString field = Record(bytes, 1280, 200).c_str();
    field.Trim();
    EXPECT_EQ(AUtil().UnscrambleValue(field), "/tmp/a.sql");
    // Taking everything from byte 1480 on also proves that nothing follows the last end marker.
    EXPECT_EQ(bytes.substr(1480), "\x03\x04");
}

// Checks both sides of the 40-character limit for scrambling, then an empty value and one with
// blanks around it, first as bytes and then as read back.
TEST_F(ProjectFileTest, ShortLongAndEmptyParametersAndTheirWayBack)
{
    // One character over the limit, the shortest text that is stored unscrambled.
    const CString long41(std::string(41, 'L'));
    Add(new AProjectTestNode, "params", nullptr, {"TRUE", long41, "", "  padded  "});
    const std::string path = Path("params.all");
    ASSERT_EQ(SaveTo(path), 1);
    const std::string bytes = tarvik::test::ReadFile(path);
    size_t at = 800 + 238;
    EXPECT_EQ(bytes.substr(at, 2), "\x01\x02");
    at += 2;
    CString scrambled = Record(bytes, at, 200).c_str();
    scrambled.Trim();
    EXPECT_EQ(scrambled, AUtil().ScrambleValue("TRUE")) << "up to 40 characters: scrambled";
    // 200 bytes of this field and the 2 bytes of the next marker lead to the next value.
    at += 202;
    EXPECT_EQ(Record(bytes, at, 200), std::string(159, ' ') + std::string(41, 'L')) << "41: as it is";
    at += 202;
    EXPECT_EQ(Record(bytes, at, 200), std::string(200, ' ')) << "empty: as it is";
    EXPECT_EQ(bytes.substr(at + 200, 2), "\x01\x02");
    // From the empty third field this skips its 200 bytes, the marker and the 200 of the fourth
    // value, which is 402 in all, and lands on the end marker.
    at += 202 + 200;
    EXPECT_EQ(bytes.substr(at), "\x03\x04");

    // Emptied first, so that what is found below can come only from the file.
    Bar()->NewProject();
    ASSERT_EQ(Bar()->OpenProject(path.c_str()), 1);
    ATreeElement* pNode = Bar()->GetElement(Tree()->GetChildItem(Project()->GetTreeItem()));
    ASSERT_NE(pNode, nullptr);
    const CStringArray& values = pNode->GetStoredParameters();
    // The empty value counts as well. If it were dropped, the value behind it would move to index
    // 2 and every class would read its parameters from the wrong place.
    ASSERT_EQ(values.GetSize(), 4);
    EXPECT_EQ(values[0], "TRUE");
    EXPECT_EQ(values[1], long41);
    EXPECT_EQ(values[2], "");
    EXPECT_EQ(values[3], "padded") << "blanks at both ends do not come back";
}

// The ending is compared without regard to case and just at the end of the name: "/p/work.ALL"
// stays as it is, while "/p/x.all.sql" gets a second ".all".
TEST_F(ProjectFileTest, ProjectExtensionIsAppendedOnlyWhenMissing)
{
    const struct
    {
        const char* pszName;
        const char* pszPath;
    } cases[] = {{"/p/work", "/p/work.all"},       {"/p/work.all", "/p/work.all"},
                 {"/p/work.ALL", "/p/work.ALL"},   {"/p/work.All", "/p/work.All"},
                 {"/p/work.al", "/p/work.al.all"}, {"/p/x.all.sql", "/p/x.all.sql.all"}};
    for (const auto& c : cases)
        EXPECT_EQ(AWorkBarDlg::MakeProjectPath(c.pszName), c.pszPath) << c.pszName;

    // An unnamed project asks for a name with the save dialog; the chosen name gets ".all".
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {CString(Path("chosen").c_str())});
    ASSERT_EQ(Bar()->SaveProject(), 1);
    EXPECT_EQ(Bar()->GetProjectName(), Path("chosen.all").c_str());
    EXPECT_TRUE(std::filesystem::exists(Path("chosen.all")));
    // Cancelled: nothing written, the project keeps its state.
    Bar()->SetProjectSaved(FALSE);
    // The name from the save above is still set; the flag 0 is what makes SaveProject ask again.
    Bar()->SetProjectFileFlag(0);
    AfxQueueCommonDialogCancel(AFX_DLG_SAVE);
    EXPECT_EQ(Bar()->SaveProject(), 0);
    EXPECT_FALSE(Bar()->IsProjectSaved());
}

TEST_F(ProjectFileTest, RoundTripRebuildsTheTreeWithItsExpansionStates)
{
    ATreeElement* pOpen = Add(new ATreeFolder, "open");
    ATreeElement* pClosed = Add(new ATreeFolder, "closed", pOpen);
    Add(new AProjectTestNode, "deep", pClosed);
    Add(new AProjectTestNode, "leaf", pOpen);
    ATreeElement* pOther = Add(new ATreeFolder, "other");
    Add(new AProjectTestNode, "hidden", pOther);
    // The states are set by hand because they are part of what is compared: a closed folder inside
    // an open one and a closed one beside it, both with children that must be written although
    // they are not visible.
    Tree()->Expand(Project()->GetTreeItem(), TVE_EXPAND);
    Tree()->Expand(pOpen->GetTreeItem(), TVE_EXPAND);
    Tree()->Expand(pClosed->GetTreeItem(), TVE_COLLAPSE);
    Tree()->Expand(pOther->GetTreeItem(), TVE_COLLAPSE);
    // Shape leaves the project node out, so its label, kept in the third header record, is changed
    // here and checked separately after the read.
    Tree()->SetItemText(Project()->GetTreeItem(), "My project");
    const std::vector<std::string> before = Shape();
    ASSERT_EQ(before,
              (std::vector<std::string>{"open +", "  closed", "    deep", "  leaf", "other", "  hidden"}));

    const std::string path = Path("round.all");
    ASSERT_EQ(SaveTo(path), 1);
    Bar()->NewProject();
    EXPECT_TRUE(Shape().empty());
    ASSERT_EQ(Bar()->OpenProject(path.c_str()), 1);
    EXPECT_EQ(Shape(), before);
    EXPECT_EQ(Tree()->GetItemText(Project()->GetTreeItem()), "My project");
    EXPECT_EQ(Bar()->GetProjectName(), path.c_str());
    EXPECT_TRUE(Bar()->IsProjectSaved());
    EXPECT_FALSE(Bar()->IsLoadingProject());
    // After the read the project node is the active element, not the last node that was inserted.
    EXPECT_EQ(Bar()->PeekActiveElement(), Project());
    // Saving the read project again gives the same records (ids aside).
    const std::string again = Path("again.all");
    ASSERT_EQ(SaveTo(again), 1);
    // Only the sizes can be compared, since the item ids in the records are handles of the current
    // tree.
    EXPECT_EQ(tarvik::test::ReadFile(again).size(), tarvik::test::ReadFile(path).size());
}

TEST_F(ProjectFileTest, BrokenFilesAreRefusedAndLeftAlone)
{
    Add(new ATreeFolder, "kept");
    const std::string path = Path("good.all");
    ASSERT_EQ(SaveTo(path), 1);
    const std::string good = tarvik::test::ReadFile(path);

    // A wrong signature; a current header whose text cannot be read; a missing file.
    std::string badSignature = good;
    // Damages one byte inside the signature, so the file is no longer recognised at all.
    badSignature[good.find(kSignature) + 3] = 'X';
    std::string badHeader = good;
    // Offset 16 lies 6 bytes into the scrambled text behind the signature. The choice between 'A'
    // and 'B' makes sure the byte really changes, whatever was there.
    badHeader[good.find(kSignature) + 16] = badHeader[good.find(kSignature) + 16] == 'A' ? 'B' : 'A';
    const struct
    {
        const char* pszName;
        std::string bytes;
        const char* pszBox;
    } cases[] = {
        {"signature", badSignature, "File is not a valid TarvikSQL projectfile."},
        {"header", badHeader, "File is not a valid TarvikSQL projectfile."},
        {"short", good.substr(0, 50), "File is not a valid TarvikSQL projectfile."},
        {"missing", "", "Could not open project. Perhaps file is not a valid TarvikSQL projectfile."}};
    for (const auto& c : cases)
    {
        const std::string file = Path(c.pszName) + ".all";
        // An empty text in the table means that the file is not created, which gives the case of
        // the missing file.
        if (!c.bytes.empty())
        {
            ASSERT_TRUE(tarvik::test::WriteFile(file, c.bytes));
        }
        AfxClearMessageBoxRecords();
        EXPECT_EQ(Bar()->OpenProject(file.c_str()), 0) << c.pszName;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.pszBox}) << c.pszName;
        EXPECT_FALSE(Bar()->IsLoadingProject());
        if (!c.bytes.empty())
        {
            // A file that cannot be read must not be taken for an old project: its bytes stay and
            // no ".bak" appears beside it.
            EXPECT_EQ(tarvik::test::ReadFile(file), c.bytes) << c.pszName << ": never converted";
        }
        EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
    }
}

TEST_F(ProjectFileTest, UnknownClassEndsTheReadWithTheOutputLine)
{
    ATreeElement* pFolder = Add(new ATreeFolder, "first");
    Add(new AProjectTestNode, "second", pFolder);
    const std::string path = Path("unknown.all");
    ASSERT_EQ(SaveTo(path), 1);
    std::string bytes = tarvik::test::ReadFile(path);
    // The first hit is the class field of the second item, as the folder before it has another
    // class.
    const size_t nClass = bytes.find("AProjectTestNode");
    ASSERT_NE(nClass, std::string::npos);
    // Both names have 16 characters, so the field keeps its width and the class name is the only
    // thing wrong with the file.
    bytes.replace(nClass, 16, "ANoSuchNodeClass");
    ASSERT_TRUE(tarvik::test::WriteFile(path, bytes));
    Bar()->NewProject();
    EXPECT_EQ(Bar()->OpenProject(path.c_str()), 0);
    EXPECT_NE(Output().find(("Project " + path + " is not a valid TarvikSQL project.").c_str()),
              std::string::npos);
    EXPECT_FALSE(Bar()->IsLoadingProject());
    // The read stops at the bad record and does not undo what it has inserted: the folder stays
    // although OpenProject returned 0.
    ASSERT_EQ(Shape().size(), 1u) << "what was made before stays";
    EXPECT_EQ(Tree()->GetItemText(Tree()->GetChildItem(Project()->GetTreeItem())), "first");

    // A cut record and a bad marker are refused the same way.
    const std::string cut = Path("cut.all"), marker = Path("marker.all");
    // 900 bytes hold the complete header but just 100 of the 238 bytes of the first item record.
    ASSERT_TRUE(tarvik::test::WriteFile(cut, bytes.substr(0, 800 + 100)));
    std::string badMarker = bytes;
    // Byte 1038 is the first marker byte behind the folder's record, where the file has either a
    // parameter marker or the end marker.
    badMarker[800 + 238] = '\x05';
    ASSERT_TRUE(tarvik::test::WriteFile(marker, badMarker));
    for (const std::string& file : {cut, marker})
    {
        // The failed read before may have left nodes behind. The search for the output line
        // includes the file's path, so a line from the earlier file cannot satisfy it.
        Bar()->NewProject();
        EXPECT_EQ(Bar()->OpenProject(file.c_str()), 0) << file;
        EXPECT_NE(Output().find(("Project " + file + " is not a valid").c_str()), std::string::npos) << file;
        EXPECT_FALSE(Bar()->IsLoadingProject());
    }
}

// A file asking for thousands of nested levels took seconds to open and overran a small stack:
// levels deeper than the cap make the file damaged, and it stays as it is.
TEST_F(ProjectFileTest, NestingDeeperThanTheCapIsADamagedFile)
{
    const int deepest = AWorkBar::kMaxLevel;
    // Tests the last depth that is allowed and the first that is not.
    for (const int levels : {deepest, deepest + 1})
    {
        Bar()->NewProject();
        ATreeElement* pParent = nullptr;
        // Each new folder becomes the parent of the next, and the first one hangs under the
        // project, so the number of folders equals the deepest level in the file.
        for (int i = 0; i < levels; ++i)
            pParent = Add(new ATreeFolder, "level", pParent);
        const std::string path = Path(("deep" + std::to_string(levels) + ".all").c_str());
        // The limit applies to reading: the tree that is one level too deep is still saved, which
        // is how the test gets its damaged file.
        ASSERT_EQ(SaveTo(path), 1);
        const std::string bytes = tarvik::test::ReadFile(path);
        Bar()->NewProject();
        const int opened = Bar()->OpenProject(path.c_str());
        EXPECT_FALSE(Bar()->IsLoadingProject());
        EXPECT_EQ(tarvik::test::ReadFile(path), bytes) << levels;
        if (levels <= deepest)
        {
            EXPECT_EQ(opened, 1) << levels;
            continue;
        }
        EXPECT_EQ(opened, 0);
        EXPECT_NE(Output().find(("Project " + path + " is not a valid TarvikSQL project.").c_str()),
                  std::string::npos);
    }
}

// The file records the machine it was saved on, so g_machine has to be changed between saving and
// opening for the password question to come up, and changed again after each later save.
TEST_F(ProjectFileTest, PrivateProjectOnAnotherMachineAsksForItsPassword)
{
    Add(new ATreeFolder, "secret stuff");
    Project()->SetPrivate(1);
    Project()->SetPassword("Open Sesame");
    const std::string path = Path("private.all");
    ASSERT_EQ(SaveTo(path), 1);
    const std::string bytes = tarvik::test::ReadFile(path);
    EXPECT_EQ(bytes.find("Open Sesame"), std::string::npos);
    CString text, version;
    const std::string header = Record(bytes, 0, 200);
    ASSERT_TRUE(AUtil().UnscrambleValue(header.substr(header.find(kSignature) + 10).c_str(), text, version));
    // The 11 characters are the private flag 1, the underscore and the start of the hash text.
    EXPECT_EQ(text.Left(11), "1_$argon2id") << "only the hash is stored";
    EXPECT_EQ(text.Find("Open Sesame"), -1);

    // The same machine: no question.
    AnswerPasswords({});
    ASSERT_EQ(Bar()->OpenProject(path.c_str()), 1);
    EXPECT_EQ(passwordDialogs, 0);

    // The file was saved on host-a, so from here on it counts as coming from another machine. In
    // the table "open sesame" is refused for its case, and the fourth entry of the third case is
    // not asked for because three attempts end it; its fourth box is the closing notice. Cancel
    // shows no box.
    g_machine = "host-b AuthenticAMD";
    const struct
    {
        const char* pszCase;
        std::vector<std::string> entries;
        int nResult;
        int nDialogs;
        std::vector<std::string> boxes;
    } cases[] = {
        {"right at once", {"Open Sesame"}, 1, 1, {}},
        {"twice wrong, then right",
         {"open sesame", "", "Open Sesame"},
         1,
         3,
         {"Password not correct. Try again.", "Password not correct. Try again."}},
        {"three times wrong",
         {"a", "b", "c", "Open Sesame"},
         0,
         3,
         {"Password not correct. Try again.", "Password not correct. Try again.",
          "Password not correct. Try again.",
          "The password has been enter three time. Please contact the project owner and ask for the "
          "password."}},
        {"cancelled", {}, 0, 1, {}},
    };
    for (const auto& c : cases)
    {
        Bar()->NewProject();
        AfxClearMessageBoxRecords();
        AnswerPasswords(c.entries);
        EXPECT_EQ(Bar()->OpenProject(path.c_str()), c.nResult) << c.pszCase;
        EXPECT_EQ(passwordDialogs, c.nDialogs) << c.pszCase;
        EXPECT_EQ(BoxTexts(), c.boxes) << c.pszCase;
        EXPECT_FALSE(Bar()->IsLoadingProject());
        // A refused open inserts nothing, so the tree emptied above stays empty.
        EXPECT_EQ(Shape().size(), c.nResult ? 1u : 0u) << c.pszCase;
    }
    // Saved again after opening: still only a hash, and it still opens with the password.
    ASSERT_EQ(SaveTo(path), 1);
    // The save just before recorded the machine current at that moment, so another new name is
    // needed to make the file foreign again.
    g_machine = "host-e";
    Bar()->NewProject();
    AnswerPasswords({"Open Sesame"});
    EXPECT_EQ(Bar()->OpenProject(path.c_str()), 1);
    EXPECT_EQ(passwordDialogs, 1);

    // A private project without password cannot be opened on another machine.
    g_machine = "host-a GenuineIntel";
    Project()->SetPassword("");
    ASSERT_EQ(SaveTo(path), 1);
    g_machine = "host-c";
    Bar()->NewProject();
    AfxClearMessageBoxRecords();
    // An answer is ready although no dialog may appear; the counter staying at 0 shows that the
    // refusal came without asking.
    AnswerPasswords({"x"});
    EXPECT_EQ(Bar()->OpenProject(path.c_str()), 0);
    EXPECT_EQ(passwordDialogs, 0);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"The requested project is a private project.\nYou can not load the "
                                       "project on this machine."});
    // A public project opens anywhere.
    Project()->SetPrivate(0);
    // Saved on one machine and opened on the next with the private flag off, so the differing
    // machine record alone does not lead to a question.
    g_machine = "host-a GenuineIntel";
    ASSERT_EQ(SaveTo(path), 1);
    g_machine = "host-d";
    Bar()->NewProject();
    EXPECT_EQ(Bar()->OpenProject(path.c_str()), 1);
    EXPECT_EQ(passwordDialogs, 0);
}

// The user makes the project private through the project node's Properties command; saved and
// opened as on another machine, it asks for the password.
TEST_F(ProjectFileTest, ThePropertiesCommandMakesAProjectPrivateThatAsksForItsPasswordElsewhere)
{
    Add(new ATreeFolder, "secret stuff");
    Tree()->SelectItem(Project()->GetTreeItem());
    // The command works on the active element, and after Add that would be the folder; so the
    // project node is selected and made active first.
    Bar()->SetActiveElement(Project()->GetTreeItem());
    m_pApp->GetMainFrame()->SendMessage(WM_COMMAND, 8822);
    AProjectPropertiesDlg* pDialog = Project()->GetPropertiesDialog();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(pDialog->IsWindowVisible());
    auto* pCombo = static_cast<CComboBox*>(pDialog->GetDlgItem(AProjectPropertiesDlg::kTypeId));
    pCombo->SetCurSel(1);
    // Setting the selection from code does not send a notification, as a user's choice would. It
    // is sent by hand so the dialog reacts to the new project type.
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(AProjectPropertiesDlg::kTypeId, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
    pDialog->GetDlgItem(AProjectPropertiesDlg::kUsePasswordId)->SendMessage(BM_CLICK, 0, 0);
    pDialog->SetDlgItemText(AProjectPropertiesDlg::kPasswordId, "Open Sesame");
    pDialog->SetDlgItemText(AProjectPropertiesDlg::kConfirmationId, "Open Sesame");
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(pDialog->IsWindowVisible());
    const std::string path = Path("made-private.all");
    ASSERT_EQ(SaveTo(path), 1);
    EXPECT_NE(Output().find("private"), std::string::npos) << Output();

    g_machine = "host-b AuthenticAMD";
    Bar()->NewProject();
    AfxClearMessageBoxRecords();
    // One wrong entry and then the right one give two dialogs and one box.
    AnswerPasswords({"wrong", "Open Sesame"});
    EXPECT_EQ(Bar()->OpenProject(path.c_str()), 1);
    EXPECT_EQ(passwordDialogs, 2);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Password not correct. Try again."});
    EXPECT_EQ(Shape(), std::vector<std::string>{"secret stuff"});
}

TEST_F(ProjectFileTest, MergeKeepsTheOpenProjectAndLeavesItUnsaved)
{
    Add(new ATreeFolder, "from file");
    const std::string merged = Path("merged.all");
    ASSERT_EQ(SaveTo(merged), 1);
    Bar()->NewProject();
    Add(new ATreeFolder, "mine");
    const std::string mine = Path("mine.all");
    ASSERT_EQ(SaveTo(mine), 1);

    // The mode is set only around this one call; left on, a later open would merge as well.
    m_pApp->GetMainFrame()->SetMergeProjectMode(TRUE);
    EXPECT_EQ(Bar()->OpenProject(merged.c_str()), 1);
    m_pApp->GetMainFrame()->SetMergeProjectMode(FALSE);
    EXPECT_EQ(Shape(), (std::vector<std::string>{"mine", "from file"}));
    // The merged file lends its nodes but not its name. The tree no longer matches mine.all, hence
    // the unsaved state below.
    EXPECT_EQ(Bar()->GetProjectName(), mine.c_str());
    EXPECT_FALSE(Bar()->IsProjectSaved());
}

// The saved levels are root 1, child 2, grandchild 3 and sibling 1. After the failed root the
// deeper records are passed over up to the next one at its own level. "inside" at level 2 is kept
// because its parent was inserted normally.
TEST_F(ProjectFileTest, RootThatCannotLogInSkipsItsSavedDescendants)
{
    ATreeElement* pRoot = Add(new AProjectFailingRoot, "root");
    ATreeElement* pChild = Add(new ATreeFolder, "child", pRoot);
    Add(new AProjectTestNode, "grandchild", pChild);
    Add(new AProjectTestNode, "sibling");
    ATreeElement* pFolder = Add(new ATreeFolder, "folder");
    Add(new AProjectTestNode, "inside", pFolder);
    const std::string path = Path("failing.all");
    ASSERT_EQ(SaveTo(path), 1);
    Bar()->NewProject();
    // A root that fails does not make the file invalid; the open as a whole still returns 1.
    ASSERT_EQ(Bar()->OpenProject(path.c_str()), 1);
    std::vector<std::string> shape = Shape();
    // Expansion is not the subject here, so the " +" marks are cut off before comparing.
    for (std::string& line : shape)
        if (line.size() > 2 && line.compare(line.size() - 2, 2, " +") == 0)
            line.resize(line.size() - 2);
    EXPECT_EQ(shape, (std::vector<std::string>{"root", "sibling", "folder", "  inside"}));
}

TEST_F(ProjectFileTest, OldProjectIsConvertedOnYesAndLeftOnNo)
{
    Add(new ATreeFolder, "old folder");
    const std::string path = Path("old.all");
    ASSERT_EQ(SaveTo(path), 1);
    // The layout before 1.40: the signature, then at once the root label and the items.
    const std::string current = tarvik::test::ReadFile(path);
    // Leaves out the first 600 bytes, the header of 200 and the machine record of 400, and puts
    // the bare signature before the project label.
    const std::string old = kSignature + current.substr(600);
    ASSERT_TRUE(tarvik::test::WriteFile(path, old));
    Bar()->NewProject();

    // No is scripted here because the hook's default answer to the question would be Yes.
    answers = {IDNO};
    EXPECT_EQ(Bar()->OpenProject(path.c_str()), 0);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0],
              "The reqeuested project is an older TarvikSQL projectfile.\n Would you like to convert "
              "it to an TarvikSQL 1.41 version projectfile ?");
    EXPECT_EQ(tarvik::test::ReadFile(path), old);
    EXPECT_TRUE(Shape().empty());
    EXPECT_FALSE(Bar()->IsLoadingProject());

    AfxClearMessageBoxRecords();
    Project()->SetPrivate(0);
    answers = {IDYES};
    EXPECT_EQ(Bar()->OpenProject(path.c_str()), 1);
    EXPECT_EQ(Shape(), std::vector<std::string>{"old folder"});
    EXPECT_NE(Output().find("Project has been converted to the current version."), std::string::npos);
    EXPECT_EQ(tarvik::test::ReadFile(path + ".bak"), old) << "the original is kept";
    // Bytes from 200 on cover the machine record, the label and the item records with their ids,
    // so conversion has to carry the old records over unchanged. The first 200 are left out of the
    // comparison.
    EXPECT_EQ(tarvik::test::ReadFile(path).substr(200), current.substr(200))
        << "new header and machine record";
    EXPECT_FALSE(std::filesystem::exists(path + "_BCK_"));
    // Read again, it is of this version now: no question.
    AfxClearMessageBoxRecords();
    EXPECT_EQ(Bar()->OpenProject(path.c_str()), 1);
    EXPECT_TRUE(BoxTexts().empty());
}

// The first component compares as a number, so 10.0 is newer than 9.9. The digits after the point
// act like decimal places: 1.41 is older than 1.5, and 1.4 is not older than 1.40. Comparing them
// as whole numbers, 41 with 5 and 4 with 40, would turn both results around. A further component
// makes a version newer, and text without a number is older than 0.1.
TEST_F(ProjectFileTest, VersionsCompareByComponent)
{
    const struct
    {
        const char* a;
        const char* b;
        bool bOlder;
    } cases[] = {{"1.39", "1.40", true}, {"1.40", "1.39", false},  {"1.41", "1.5", true},
                 {"1.5", "1.41", false}, {"1.4", "1.40", false},   {"", "1.40", true},
                 {"2.0", "1.99", false}, {"1.40", "1.40.1", true}, {"10.0", "9.9", false},
                 {"x", "0.1", true}};
    for (const auto& c : cases)
        EXPECT_EQ(AWorkBarDlg::IsOlderVersion(c.a, c.b), c.bOlder) << c.a << " < " << c.b;
}

TEST_F(ProjectFileTest, SecretsAreProtectedAndUnreadableUnderAnotherKey)
{
    Add(new AProjectSecretNode, "server", nullptr, {"scott", "tiger"});
    const std::string path = Path("secret.all");
    ASSERT_EQ(SaveTo(path), 1);
    const std::string bytes = tarvik::test::ReadFile(path);
    EXPECT_NE(bytes.find("TSX1:"), std::string::npos);
    // Neither in clear nor in the reversible form.
    EXPECT_EQ(bytes.find("tiger"), std::string::npos);
    // Scrambling can be undone by AUtil without a key, so the scrambled form of the secret must
    // not be in the file either.
    EXPECT_EQ(bytes.find(AUtil().ScrambleValue("tiger").GetString()), std::string::npos);

    Bar()->NewProject();
    ASSERT_EQ(Bar()->OpenProject(path.c_str()), 1);
    ATreeElement* pNode = Bar()->GetElement(Tree()->GetChildItem(Project()->GetTreeItem()));
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->GetStoredStringParameter(1), "tiger");
    EXPECT_EQ(pNode->GetStoredStringParameter(0), "scott");

    // Another account: another key.
    ASSERT_EQ(std::remove((tarvik::test::SettingsFolder() + "/secret.key").c_str()), 0);
    // The program keeps running, so the removed key file alone makes the difference between this
    // read and the one before.
    Bar()->NewProject();
    ASSERT_EQ(Bar()->OpenProject(path.c_str()), 1);
    pNode = Bar()->GetElement(Tree()->GetChildItem(Project()->GetTreeItem()));
    ASSERT_NE(pNode, nullptr);
    // A secret that cannot be unprotected comes back empty, and the open still succeeds with the
    // node and its other parameter intact.
    EXPECT_EQ(pNode->GetStoredStringParameter(1), "");
    EXPECT_EQ(pNode->GetStoredStringParameter(0), "scott");
}

TEST_F(ProjectFileTest, FailedWriteKeepsTheOldFileAndTheProjectUnsaved)
{
    Add(new ATreeFolder, "first");
    const std::string path = Path("kept.all");
    ASSERT_EQ(SaveTo(path), 1);
    const std::string old = tarvik::test::ReadFile(path);
    // Makes the tree differ from the saved file, so a file that had been replaced would be
    // noticed.
    Add(new ATreeFolder, "second");
    Bar()->SetProjectSaved(FALSE);
    // SaveTo has already written its success line; without clearing, the search for "has been
    // saved" further down would find that one.
    m_pApp->GetMainFrame()->ClearOutput();
    AfxClearMessageBoxRecords();

    // Three writes of at most 100 bytes end inside the first 300 bytes, well before the 800 of the
    // header records are complete.
    g_nWritesBeforeFailure = 3;
    AWorkBarSetWriteFunctionForTest(FailingWrite);
    EXPECT_EQ(Bar()->SaveProject(), 0);
    // Real writes are back for the second half, so the refusal there comes from the label check
    // and not from this hook.
    AWorkBarSetWriteFunctionForTest(nullptr);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Can not save the current project. Perhaps the file already exists "
                                       "and is set to read only ?"});
    EXPECT_EQ(tarvik::test::ReadFile(path), old);
    EXPECT_FALSE(Bar()->IsProjectSaved());
    EXPECT_EQ(Output().find("has been saved"), std::string::npos);
    // The folder holds kept.all and nothing else; a partly written file left beside it would make
    // the count 2.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";

    // A label too wide for its field is refused before anything is written.
    Add(new ATreeFolder, std::string(101, 'w').c_str());
    AfxClearMessageBoxRecords();
    // 101 characters are one more than the label field holds. Cutting the label silently would
    // change the project, so the save returns 0 and names the limit.
    EXPECT_EQ(Bar()->SaveProject(), 0);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts()[0].find("longer than the 100 characters"), std::string::npos);
    EXPECT_EQ(tarvik::test::ReadFile(path), old);
    EXPECT_FALSE(Bar()->IsProjectSaved());
}

TEST_F(ProjectFileTest, ClosingQuestionYesReallySaves)
{
    Add(new ATreeFolder, "unsaved");
    const std::string path = Path("closing.all");
    Bar()->SetProjectName(path.c_str());
    Bar()->SetProjectFileFlag(1);
    Bar()->SetProjectSaved(FALSE);
    answers = {IDYES};
    CMainFrame* pFrame = m_pApp->GetMainFrame();
    // The handle is taken before the close, because the frame may be gone afterwards and pFrame
    // must not be used then.
    const HWND hFrame = pFrame->GetSafeHwnd();
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hFrame)) << "saved, so the program may end";
    // 800 bytes of header records, 238 for the folder and 2 for its end marker: the file is
    // complete before the window goes.
    EXPECT_EQ(tarvik::test::ReadFile(path).size(), 800u + 238 + 2);
}

TEST_F(ProjectFileTest, ProjectCommandsSaveOpenAndEmptyTheProject)
{
    CMainFrame* pFrame = m_pApp->GetMainFrame();
    Add(new ATreeFolder, "by command");
    // 8724 asks for a name even when the project has one.
    Bar()->SetProjectName(Path("first.all").c_str());
    Bar()->SetProjectFileFlag(1);
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {CString(Path("second").c_str())});
    pFrame->SendMessage(WM_COMMAND, 8724);
    EXPECT_EQ(Bar()->GetProjectName(), Path("second.all").c_str());
    // The mode ends with the command; otherwise the plain save below would ask for a name again.
    EXPECT_FALSE(pFrame->IsSaveProjectAsMode());
    EXPECT_FALSE(std::filesystem::exists(Path("first.all")));
    // 8721 saves under the name it has.
    std::filesystem::remove(Path("second.all"));
    // The file was removed just before, so finding it again proves that this command wrote it.
    pFrame->SendMessage(WM_COMMAND, 8721);
    EXPECT_TRUE(std::filesystem::exists(Path("second.all")));
    // 8720 on a saved project asks nothing and leaves the root alone.
    AfxClearMessageBoxRecords();
    pFrame->SendMessage(WM_COMMAND, 8720);
    EXPECT_TRUE(Shape().empty());
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Tree()->GetItemText(Project()->GetTreeItem()), "unnamed project");
    EXPECT_EQ(Bar()->GetProjectName(), "");
    // 8723 opens the chosen project file into the work bar.
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {CString(Path("second.all").c_str())});
    pFrame->SendMessage(WM_COMMAND, 8723);
    EXPECT_FALSE(pFrame->IsOpenProjectMode());
    EXPECT_EQ(Shape(), std::vector<std::string>{"by command"});
    EXPECT_EQ(Bar()->GetProjectName(), Path("second.all").c_str());
    // 8720 on an unsaved project asks 1008; No keeps it.
    Bar()->SetProjectSaved(FALSE);
    answers = {IDNO};
    pFrame->SendMessage(WM_COMMAND, 8720);
    EXPECT_EQ(Shape(), std::vector<std::string>{"by command"});
    // 8722 merges the file in.
    Bar()->SetProjectSaved(TRUE);
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {CString(Path("second.all").c_str())});
    pFrame->SendMessage(WM_COMMAND, 8722);
    // Merging does not match labels: the same file read into its own project gives the folder
    // twice.
    EXPECT_EQ(Shape(), (std::vector<std::string>{"by command", "by command"}));
    EXPECT_FALSE(Bar()->IsProjectSaved());
    // The newest recent project (8759) is read as a project, not shown as text.
    Bar()->SetProjectSaved(TRUE);
    // The merge left the project unsaved. It is marked as saved so that this command empties the
    // tree without asking.
    pFrame->SendMessage(WM_COMMAND, 8720);
    pFrame->SendMessage(WM_COMMAND, 8759);
    EXPECT_EQ(Shape(), std::vector<std::string>{"by command"});
    EXPECT_EQ(Bar()->GetProjectName(), Path("second.all").c_str());
}

// Nothing was selected in the work bar after the start, so every connect command stayed grey
// until the user clicked the project: the project node is selected at the start and after a
// project was made or opened, with the commands it allows.
TEST_F(ProjectFileTest, ProjectNodeIsSelectedAtStartAndAfterNewAndOpen)
{
    CMainFrame* pFrame = m_pApp->GetMainFrame();
    // Checks selection, active element and two connect commands together, since the commands
    // depend on which node is active. The text names the step in a failure message.
    const auto projectSelected = [&](const char* when)
    {
        EXPECT_EQ(Tree()->GetSelectedItem(), Project()->GetTreeItem()) << when;
        EXPECT_EQ(Bar()->PeekActiveElement(), Project()) << when;
        EXPECT_TRUE(pFrame->IsCommandEnabled(32898)) << when << ": Connect to Interbase";
        EXPECT_TRUE(pFrame->IsCommandEnabled(32983)) << when << ": Connect to PostgreSQL";
    };
    projectSelected("start");

    ATreeElement* pFolder = Add(new ATreeFolder, "kept");
    ASSERT_EQ(SaveTo(Path("start.all")), 1);
    // Moves the selection off the project node, so the check afterwards cannot pass just because
    // nothing happened.
    Tree()->SelectItem(pFolder->GetTreeItem());
    // Both commands are switched off by hand; finding them enabled later shows that selecting the
    // project node set them again.
    pFrame->SetConnectInterbaseEnabled(FALSE);
    pFrame->SetConnectPostgreSQLEnabled(FALSE);
    pFrame->SendMessage(WM_COMMAND, 8720);
    projectSelected("new");

    pFolder = Add(new ATreeFolder, "dropped");
    // Avoids the question about unsaved changes, which the added folder might bring up when the
    // next project is opened.
    Bar()->SetProjectSaved(TRUE);
    Tree()->SelectItem(pFolder->GetTreeItem());
    pFrame->SetConnectInterbaseEnabled(FALSE);
    pFrame->SetConnectPostgreSQLEnabled(FALSE);
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {CString(Path("start.all").c_str())});
    pFrame->SendMessage(WM_COMMAND, 8723);
    // The folder "dropped" is gone: without merge mode an open replaces the tree instead of adding
    // to it.
    EXPECT_EQ(Shape(), std::vector<std::string>{"kept"});
    projectSelected("open");
}
