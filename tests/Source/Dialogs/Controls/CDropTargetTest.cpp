// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CDropTarget: copy with Ctrl, else move, whatever the data; a drop of the program's own
// format (or of plain text from another program) sets the window's text.
#include "Dialogs/Controls/CDropTarget.h"

#include "platform/ui/WindowTestSupport.h"

#include "core/WinMemory.h"
#include "ui/COleDataSource.h"
#include "ui/DragDropTestHooks.h"
#include "ui/WinClipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Returns a movable block holding the text and its terminating zero, so "12" takes 3 bytes. A
// movable block has to be locked to get a pointer and unlocked before it is handed on. The tests
// pass it to a data source and do not free it themselves.
HGLOBAL TextBlock(const std::string& text)
{
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(hMem), text.c_str(), text.size() + 1);
    GlobalUnlock(hMem);
    return hMem;
}

// Fixture with two child windows side by side in one frame, of which only target is registered for
// drops. TearDown clears the queued drags and revokes the registration before the base class
// cleans up.
class CDropTargetTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(frame.CreateTop(300, 200));
        ASSERT_TRUE(source.CreateChild(&frame, CRect(0, 0, 100, 100), 1));
        ASSERT_TRUE(target.CreateChild(&frame, CRect(150, 0, 250, 100), 2));
        ASSERT_TRUE(drop.Register(&target));
    }
    void TearDown() override
    {
        AfxClearTestDrags();
        drop.Revoke();
        UiTest::TearDown();
    }
    CRecorderWnd frame, source, target;
    CDropTarget drop;
};
} // namespace

TEST_F(CDropTargetTest, DropWithAndWithoutCtrlSetsTheWindowText)
{
    {
        COleDataSource data;
        data.CacheGlobalData(CF_TARVIK_DRAGTEXT, TextBlock("12"));
        // The drag has to be queued before DoDragDrop, which plays its steps. Ctrl is down at the
        // last step, over target, so the result is a copy.
        AfxQueueTestDrag({{&source, 5, 5}, {&target, 10, 10, MK_LBUTTON | MK_CONTROL}});
        EXPECT_EQ(data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE),
                  static_cast<DROPEFFECT>(DROPEFFECT_COPY));
    }
    CString text;
    target.GetWindowText(text);
    EXPECT_EQ(text, CString("12"));

    // Ctrl released during the drag: move at the next mouse move.
    {
        COleDataSource data;
        data.CacheGlobalData(CF_TARVIK_DRAGTEXT, TextBlock("moved"));
        // The keys of the last step decide: Ctrl is held at (10, 10) but gone at (12, 12), so the
        // copy becomes a move.
        AfxQueueTestDrag({{&target, 10, 10, MK_LBUTTON | MK_CONTROL}, {&target, 12, 12, MK_LBUTTON}});
        EXPECT_EQ(data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE),
                  static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
    }
    target.GetWindowText(text);
    EXPECT_EQ(text, CString("moved"));
}

TEST_F(CDropTargetTest, PlainTextFromAnotherProgramSetsTheTextAndOtherDataIsRefusedAtTheDrop)
{
    COleDataSource outside;
    outside.CacheGlobalData(CF_TEXT, TextBlock("from outside"));
    // No Ctrl in the step, so the drop counts as a move although copy is offered too.
    EXPECT_EQ(AfxTestDragIn(outside, DROPEFFECT_COPY | DROPEFFECT_MOVE, {{&target, 5, 5}}),
              static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
    CString text;
    target.GetWindowText(text);
    EXPECT_EQ(text, CString("from outside"));

    COleDataSource other;
    other.CacheGlobalData(RegisterClipboardFormat("Other Data"), TextBlock("x"));
    // Neither the program's format nor plain text is present, so the drop yields no effect even
    // though both are offered.
    EXPECT_EQ(AfxTestDragIn(other, DROPEFFECT_COPY | DROPEFFECT_MOVE, {{&target, 5, 5}}),
              static_cast<DROPEFFECT>(DROPEFFECT_NONE));
    // The text of the previous drop must still be there, which shows the refused drop did not
    // clear it.
    target.GetWindowText(text);
    EXPECT_EQ(text, CString("from outside"));
}
