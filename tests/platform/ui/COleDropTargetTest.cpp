// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of drag and drop: a drag between two windows reaches the drop target's calls in order
// with client points, key states and the effect answered back to the source; refusals, leaving,
// cancelling, the scroll answer, effects the source does not allow, revoking; data dragged in
// from another program; files dropped from the desktop as WM_DROPFILES.
#include "ui/COleDropTarget.h"

#include "core/WinMemory.h"
#include "ui/COleDataObject.h"
#include "ui/COleDataSource.h"
#include "ui/DragDropTestHooks.h"
#include "ui/WindowFunctions.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Runs scripted drags against a drop target and checks both ends: the calls the target logs and
// the effect the source gets back. The fixture makes a frame with a source and a target window and
// registers the recording target; a test queues a path of client points, DoDragDrop walks it, and
// each call adds one string to a list that is compared whole, so a missing, extra or reordered
// call shows. The log grows across drags, so a test that compares it again clears it first. The
// later tests pass file lists in the shell's layout and read them back with DragQueryFile.
HGLOBAL TextBlock(const std::string& text)
{
    // The extra byte holds the terminating zero, so "x" takes two bytes. The readers below treat
    // the block as a C string and would run past its end without it.
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(hMem), text.c_str(), text.size() + 1);
    GlobalUnlock(hMem);
    return hMem;
}

// A drop target that takes CF_TEXT, copying with Ctrl and moving otherwise, and writes down
// every call as "Name x,y key effect".
class CRecordingTarget : public COleDropTarget
{
public:
    std::vector<std::string> calls;
    std::string dropped;
    // NONE lets the drag go on to OnDragEnter or OnDragOver; an answer with DROPEFFECT_SCROLL
    // takes the place of that call.
    DROPEFFECT scrollAnswer = DROPEFFECT_NONE;
    DROPEFFECT fixedAnswer = 0; // when set, every enter/over answers it

    // Decides in a fixed order: the preset answer, refusal when there is no CF_TEXT, then the Ctrl
    // key. Enter and Over both ask here, so a key pressed halfway through a drag changes the
    // effect at the next point.
    DROPEFFECT Answer(COleDataObject* pData, DWORD key)
    {
        if (fixedAnswer)
            return fixedAnswer;
        if (!pData->IsDataAvailable(CF_TEXT))
            return DROPEFFECT_NONE;
        // MK_LBUTTON alone (1) gives MOVE (2); MK_LBUTTON | MK_CONTROL (9) gives COPY (1).
        return (key & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }
    // Key and effect are logged in decimal: "Over 21,31 9 1" is client point 21,31 with left
    // button and Ctrl down, answered with copy.
    void Note(const char* name, CPoint p, DWORD key, DROPEFFECT effect)
    {
        calls.push_back(std::string(name) + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " +
                        std::to_string(key) + " " + std::to_string(effect));
    }
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* pData, DWORD key, CPoint p) override
    {
        const DROPEFFECT e = Answer(pData, key);
        Note("Enter", p, key, e);
        return e;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* pData, DWORD key, CPoint p) override
    {
        const DROPEFFECT e = Answer(pData, key);
        Note("Over", p, key, e);
        return e;
    }
    // Logged even when the answer is NONE, so the expected lists show a Scroll line before the
    // Enter or Over of the same point. The extra Over at release has no Scroll line.
    DROPEFFECT OnDragScroll(CWnd*, DWORD key, CPoint p) override
    {
        Note("Scroll", p, key, scrollAnswer);
        return scrollAnswer;
    }
    BOOL OnDrop(CWnd*, COleDataObject* pData, DROPEFFECT effect, CPoint p) override
    {
        // OnDrop is given no key state, so the key column is a fixed 0 here.
        Note("Drop", p, 0, effect);
        // The block returned belongs to this handler, which frees it once the text has been copied
        // into dropped.
        HGLOBAL hMem = pData->GetGlobalData(CF_TEXT);
        if (!hMem)
            return FALSE;
        dropped = static_cast<const char*>(GlobalLock(hMem));
        GlobalUnlock(hMem);
        GlobalFree(hMem);
        return TRUE;
    }
    void OnDragLeave(CWnd*) override { calls.push_back("Leave"); }
};

// Two children side by side in one frame: the source spans x 0 to 100, the target x 150 to 250.
// SetUp registers a drop target on the second alone, so a path can also end over a window that
// takes nothing.
class COleDropTargetTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(frame.CreateTop(300, 200));
        ASSERT_TRUE(source.CreateChild(&frame, CRect(0, 0, 100, 100), 1));
        // The border moves the client origin inside the window's corner, so a point given in
        // window coordinates would differ from the expected one.
        ASSERT_TRUE(target.CreateChild(&frame, CRect(150, 0, 250, 100), 2, WS_VISIBLE | WS_BORDER));
        ASSERT_TRUE(drop.Register(&target));
    }
    void TearDown() override
    {
        // A path left over from a test that ended early must not feed the next test's drag. The
        // target is then revoked before the base class tears down.
        AfxClearTestDrags();
        drop.Revoke();
        UiTest::TearDown();
    }
    // A text drag from the source window with the path queued.
    DROPEFFECT DragText(const std::vector<AFX_TEST_DRAG_POINT>& path, BOOL bDrop = TRUE,
                        DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE)
    {
        COleDataSource data;
        data.CacheGlobalData(CF_TEXT, TextBlock("dragged text"));
        // The path must be queued before DoDragDrop, which takes its mouse input from it. bDrop
        // FALSE makes the drag end as a cancel instead of a release.
        AfxQueueTestDrag(path, bDrop);
        return data.DoDragDrop(effects);
    }

    // Members are destroyed in reverse order, so the drop target goes before the windows it may be
    // registered on.
    CRecorderWnd frame, source, target;
    CRecordingTarget drop;
};
} // namespace

TEST_F(COleDropTargetTest, DragBetweenWindowsCallsTheTargetAndAnswersTheSource)
{
    const DWORD ctrl = MK_LBUTTON | MK_CONTROL;
    // The first point lies over the source window, which has no drop target, so it leaves no line
    // in the log.
    const DROPEFFECT effect = DragText({{&source, 50, 50, MK_LBUTTON},
                                        {&target, 10, 12, MK_LBUTTON},
                                        {&target, 20, 30, MK_LBUTTON},
                                        {&target, 21, 31, ctrl}});
    EXPECT_EQ(effect, static_cast<DROPEFFECT>(DROPEFFECT_COPY));
    EXPECT_EQ(drop.dropped, "dragged text");
    // Points are client points (the target has a border); the drop asks once more for the effect.
    EXPECT_EQ(drop.calls, (std::vector<std::string>{"Scroll 10,12 1 0", "Enter 10,12 1 2", "Scroll 20,30 1 0",
                                                    "Over 20,30 1 2", "Scroll 21,31 9 0", "Over 21,31 9 1",
                                                    "Over 21,31 8 1", "Drop 21,31 0 1"}));
    EXPECT_EQ(drop.GetRegisteredWindow(), target.GetSafeHwnd());
}

TEST_F(COleDropTargetTest, RefusedLeftOrCancelledDragsEndWithLeaveAndNoEffect)
{
    // Data without text: refused, and releasing over the refusing window is no drop.
    COleDataSource other;
    // The block holds a string but is offered under a registered format. Answer looks for CF_TEXT,
    // does not find it and refuses.
    other.CacheGlobalData(RegisterClipboardFormat("Other Data"), TextBlock("x"));
    AfxQueueTestDrag({{&target, 5, 5}});
    EXPECT_EQ(other.DoDragDrop(DROPEFFECT_COPY), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
    EXPECT_EQ(drop.calls, (std::vector<std::string>{"Scroll 5,5 1 0", "Enter 5,5 1 0", "Leave"}));

    drop.calls.clear();
    // The target accepts a move at the first point, but the release happens over the source
    // window, so the earlier answer counts for nothing.
    EXPECT_EQ(DragText({{&target, 5, 5}, {&source, 5, 5}}), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
    EXPECT_EQ(drop.calls, (std::vector<std::string>{"Scroll 5,5 1 0", "Enter 5,5 1 2", "Leave"}));

    drop.calls.clear();
    // Here the pointer is still over an accepting target when the drag is cancelled: OnDragLeave
    // is called and OnDrop is not.
    EXPECT_EQ(DragText({{&target, 5, 5}}, FALSE), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
    EXPECT_EQ(drop.calls, (std::vector<std::string>{"Scroll 5,5 1 0", "Enter 5,5 1 2", "Leave"}));
    EXPECT_EQ(drop.dropped, "");
}

TEST_F(COleDropTargetTest, ScrollAnswerStandsInForEnterAndOver)
{
    drop.scrollAnswer = DROPEFFECT_SCROLL | DROPEFFECT_MOVE;
    EXPECT_EQ(DragText({{&target, 5, 5}, {&target, 6, 6}}), static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
    // 2147483650 is 0x80000000 (DROPEFFECT_SCROLL) plus 2 (DROPEFFECT_MOVE). No Enter is logged.
    // At release OnDragOver is asked with key 0, and its plain 2 goes to OnDrop and back to the
    // source without the scroll bit.
    EXPECT_EQ(drop.calls, (std::vector<std::string>{"Scroll 5,5 1 2147483650", "Scroll 6,6 1 2147483650",
                                                    "Over 6,6 0 2", "Drop 6,6 0 2"}));
}

TEST_F(COleDropTargetTest, EffectsTheSourceDoesNotAllowAreMapped)
{
    struct Case
    {
        const char* id;
        DROPEFFECT answer;
        DWORD allowed;
        DROPEFFECT expected;
    };
    // Copy and move replace each other when just the other one is allowed. Link is neither
    // replaced by copy nor used in place of it, so those two rows end in NONE.
    const Case cases[] = {
        {"copy asked, move allowed", DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_MOVE},
        {"move asked, copy allowed", DROPEFFECT_MOVE, DROPEFFECT_COPY, DROPEFFECT_COPY},
        {"link asked, copy allowed", DROPEFFECT_LINK, DROPEFFECT_COPY, DROPEFFECT_NONE},
        {"copy asked, only link allowed", DROPEFFECT_COPY, DROPEFFECT_LINK, DROPEFFECT_NONE},
        {"link asked and allowed", DROPEFFECT_LINK, DROPEFFECT_LINK | DROPEFFECT_COPY, DROPEFFECT_LINK},
    };
    for (const Case& c : cases)
    {
        drop.fixedAnswer = c.answer;
        drop.dropped.clear();
        EXPECT_EQ(DragText({{&target, 5, 5}}, TRUE, c.allowed), c.expected) << c.id;
        // An effect mapped to NONE must also keep OnDrop from running, which shows as an empty
        // dropped; in the other rows the text has arrived.
        EXPECT_EQ(drop.dropped.empty(), c.expected == DROPEFFECT_NONE) << c.id;
    }
}

TEST_F(COleDropTargetTest, RevokedOrUnregisteredWindowsTakeNothing)
{
    EXPECT_FALSE(drop.Register(&source)); // registered already
    CRecordingTarget second;
    // One target serves one window and one window has one target, so both directions are tried,
    // and a null window as well.
    EXPECT_FALSE(second.Register(&target)); // the window has its target
    EXPECT_FALSE(second.Register(nullptr));

    EXPECT_EQ(DragText({{&source, 5, 5}}), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
    drop.Revoke();
    EXPECT_EQ(drop.GetRegisteredWindow(), nullptr);
    EXPECT_EQ(DragText({{&target, 5, 5}}), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
    // Covers both drags above: the one over the source window and the one over the target after
    // Revoke.
    EXPECT_TRUE(drop.calls.empty());
    // Without a queued path there is no mouse on this platform: the drag ends at once.
    COleDataSource data;
    data.CacheGlobalData(CF_TEXT, TextBlock("t"));
    EXPECT_EQ(data.DoDragDrop(), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
}

// A window whose extended style is set after its drop target was registered (a client edge, as
// the debugger's lists add one) lost its drops, and so did one that stopped taking files.
TEST_F(COleDropTargetTest, AnExtendedStyleSetLaterKeepsTheTarget)
{
    target.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    EXPECT_EQ(DragText({{&target, 10, 10}}), static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
    EXPECT_EQ(drop.dropped, "dragged text");
    drop.dropped.clear();
    ::DragAcceptFiles(target.GetSafeHwnd(), FALSE);
    EXPECT_EQ(DragText({{&target, 10, 10}}), static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
    EXPECT_EQ(drop.dropped, "dragged text");
    // The style changes must not leave a registration behind that Revoke fails to remove.
    drop.Revoke();
    drop.dropped.clear();
    EXPECT_EQ(DragText({{&target, 10, 10}}), static_cast<DROPEFFECT>(DROPEFFECT_NONE)) << "revoked";
}

TEST_F(COleDropTargetTest, DataFromAnotherProgramOffersItsFormatsAndFiles)
{
    // What a drop target reads: the formats offered, a registered format's bytes, the file list.
    struct CReader : public COleDropTarget
    {
        UINT format = 0;
        std::vector<UINT> formats;
        std::string text;
        std::vector<std::string> files;
        DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
        DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
        BOOL OnDrop(CWnd*, COleDataObject* pData, DROPEFFECT, CPoint) override
        {
            // BeginEnumFormats has to come first to start the enumeration; GetNextFormat then
            // fills etc until it returns FALSE.
            FORMATETC etc;
            pData->BeginEnumFormats();
            while (pData->GetNextFormat(&etc))
                formats.push_back(etc.cfFormat);
            if (HGLOBAL hMem = pData->GetGlobalData(format))
            {
                text = static_cast<const char*>(GlobalLock(hMem));
                GlobalFree(hMem);
            }
            auto hDrop = static_cast<HDROP>(pData->GetGlobalData(CF_HDROP));
            char name[256];
            // Index 0xFFFFFFFF asks for the number of files instead of a name. With no CF_HDROP
            // data the handle is null and the loop does not run.
            for (UINT i = 0; hDrop && i < DragQueryFile(hDrop, 0xFFFFFFFF, nullptr, 0); ++i)
            {
                DragQueryFile(hDrop, i, name, sizeof name);
                files.emplace_back(name);
            }
            // A file list is released with DragFinish, after the last name has been read from it.
            if (hDrop)
                DragFinish(hDrop);
            return TRUE;
        }
    } reader;
    reader.format = RegisterClipboardFormat("Tarvik Node");
    // The window can hold one target, so the fixture's must go before the reader can register.
    drop.Revoke();
    ASSERT_TRUE(reader.Register(&target));

    // A file list as the shell lays it out: header, then zero-terminated names and one more zero.
    const std::string names = std::string("/tmp/a b.sql") + '\0' + "/tmp/ü.txt" + '\0' + '\0';
    // Five DWORDs make 20 bytes, and pFiles is the offset of the first name, so the names follow
    // the header directly. fWide 0 marks them as narrow characters.
    const DWORD header[5] = {20, 0, 0, 0, 0}; // pFiles, pt.x, pt.y, fNC, fWide
    HGLOBAL list = GlobalAlloc(GMEM_MOVEABLE, sizeof header + names.size());
    std::memcpy(GlobalLock(list), header, sizeof header);
    std::memcpy(static_cast<char*>(GlobalLock(list)) + sizeof header, names.data(), names.size());
    // The block was locked twice above, once for each copy, so it takes two unlocks to bring the
    // lock count back to zero.
    GlobalUnlock(list);
    GlobalUnlock(list);

    COleDataSource outside;
    outside.CacheGlobalData(reader.format, TextBlock("node 7"));
    outside.CacheGlobalData(CF_HDROP, list);
    EXPECT_EQ(AfxTestDragIn(outside, DROPEFFECT_COPY, {{&target, 5, 5}}),
              static_cast<DROPEFFECT>(DROPEFFECT_COPY));
    // The registered format was cached first, yet CF_HDROP is expected first: the test fixes the
    // order of enumeration, not the order of caching.
    EXPECT_EQ(reader.formats, (std::vector<UINT>{CF_HDROP, reader.format}));
    EXPECT_EQ(reader.text, "node 7");
    EXPECT_EQ(reader.files, (std::vector<std::string>{"/tmp/a b.sql", "/tmp/ü.txt"}));
    reader.Revoke();
}

TEST_F(COleDropTargetTest, FilesDroppedFromTheDesktopArriveAsDropFilesMessage)
{
    EXPECT_FALSE(AfxTestDropFiles(&source, 5, 5, {"/tmp/x"})); // takes no files
    // The same window that refused files a moment ago accepts them once the flag is set.
    source.DragAcceptFiles(TRUE);
    source.Watch({WM_DROPFILES});
    ASSERT_TRUE(AfxTestDropFiles(&source, 7, 9, {"/tmp/one.sql", "/tmp/zwei ü.sql"}));
    // Nobody handles it there: the default handling frees the list.
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return source.Count(WM_DROPFILES) == 1; }, INFINITE));

    struct CFilesWnd : public CRecorderWnd
    {
        std::vector<std::string> files;
        POINT point{};
        BOOL inClient = FALSE;
        UINT count = 0;
        UINT length = 0;
        char truncated[4] = {};

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // The message is handled completely here and not passed on, because the default
            // handling would free the list that DragFinish releases below.
            if (message != WM_DROPFILES)
                return CRecorderWnd::WindowProc(message, wParam, lParam);
            auto h = reinterpret_cast<HDROP>(wParam);
            count = DragQueryFile(h, 0xFFFFFFFF, nullptr, 0);
            for (UINT i = 0; i < count; ++i)
            {
                char name[256];
                DragQueryFile(h, i, name, sizeof name);
                files.emplace_back(name);
            }
            // With a null buffer the call returns the length without the terminator:
            // "/tmp/one.sql" gives 12.
            length = DragQueryFile(h, 0, nullptr, 0);
            // A buffer of 4 bytes takes three characters and the zero, so the name is cut to
            // "/tm".
            DragQueryFile(h, 0, truncated, sizeof truncated);
            inClient = DragQueryPoint(h, &point);
            DragFinish(h);
            return 0;
        }
    } wnd;
    // WS_EX_ACCEPTFILES at creation does the job of DragAcceptFiles. The border again separates
    // client points from window points.
    ASSERT_TRUE(
        wnd.CreateChild(&frame, CRect(0, 110, 100, 190), 3, WS_VISIBLE | WS_BORDER, WS_EX_ACCEPTFILES));
    ASSERT_TRUE(AfxTestDropFiles(&wnd, 7, 9, {"/tmp/one.sql", "/tmp/zwei ü.sql"}));
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return wnd.count != 0; }, INFINITE));
    EXPECT_EQ(wnd.count, 2u);
    EXPECT_EQ(wnd.files, (std::vector<std::string>{"/tmp/one.sql", "/tmp/zwei ü.sql"}));
    EXPECT_EQ(wnd.length, 12u);
    EXPECT_STREQ(wnd.truncated, "/tm");
    EXPECT_TRUE(wnd.inClient);
    EXPECT_EQ(wnd.point.x, 7);
    EXPECT_EQ(wnd.point.y, 9);
}

// Needs no window, so it does without the fixture: the blocks go straight to the shell functions,
// which must report no files and no point for them.
TEST(ShellDropTest, MalformedFileListsReadAsEmpty)
{
    struct Case
    {
        const char* id;
        std::string bytes;
    };
    // The explicit length is needed because the bytes contain zeros; without it the string would
    // end after the first byte.
    const std::string header("\x14\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
    // The rows in turn: 6 bytes where the header needs 20; an offset of 255 in a block of 20
    // bytes; a name that runs to the end of the block with no zero; and fWide set to 1.
    const Case cases[] = {
        {"shorter than the header", std::string(6, '\0')},
        {"list offset past the end", std::string("\xff\0\0\0", 4) + std::string(16, '\0')},
        {"name without terminator", header + "abc"},
        {"wide names", std::string("\x14\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0", 20) + std::string(4, '\0')},
    };
    for (const Case& c : cases)
    {
        HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, c.bytes.size());
        std::memcpy(GlobalLock(hMem), c.bytes.data(), c.bytes.size());
        GlobalUnlock(hMem);
        EXPECT_EQ(DragQueryFile(static_cast<HDROP>(hMem), 0xFFFFFFFF, nullptr, 0), 0u) << c.id;
        POINT pt;
        EXPECT_FALSE(DragQueryPoint(static_cast<HDROP>(hMem), &pt)) << c.id;
        DragFinish(static_cast<HDROP>(hMem));
    }
    EXPECT_EQ(DragQueryFile(nullptr, 0xFFFFFFFF, nullptr, 0), 0u);
}
