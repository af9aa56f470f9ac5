// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the dropped-file forwarder: files dragged onto a registered window reach its parent
// as one WM_DROPFILES, text reaches nobody, the interface answers and the shared count, and the
// template page registers one for its template tree.
#include "DockableWindow/AFileDropTarget.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "DockableWindow/AWorkBarTemplate.h"
#include "WorkBarTestSupport.h"

#include "core/WinMemory.h"
#include "ui/COleDataSource.h"
#include "ui/CWnd.h"
#include "ui/DragDropTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// A window that keeps the file lists of the WM_DROPFILES it receives, and finishes them.
class ADropRecorder : public CWnd
{
public:
    // One inner list is kept per message, so two files in one message can be told from two
    // messages with one file each.
    std::vector<std::vector<std::string>> drops;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DROPFILES)
        {
            const auto hDrop = reinterpret_cast<HDROP>(wParam);
            std::vector<std::string> files;
            // The index 0xFFFFFFFF asks for the number of files instead of a name.
            const UINT n = ::DragQueryFile(hDrop, 0xFFFFFFFF, nullptr, 0);
            for (UINT i = 0; i < n; ++i)
            {
                char szPath[512] = {};
                ::DragQueryFile(hDrop, i, szPath, sizeof szPath);
                files.emplace_back(szPath);
            }
            // The names are copies, so they stay valid after DragFinish releases the handle.
            drops.push_back(files);
            ::DragFinish(hDrop);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Keeps the result Drop gave.
class ARecordingFileDropTarget : public AFileDropTarget
{
public:
    HRESULT Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        // The base class gets the same pointer and could write through it, so the incoming effect
        // is saved for the comparison afterwards.
        const DWORD dwIn = *pdwEffect;
        nResult = AFileDropTarget::Drop(pDataObj, grfKeyState, pt, pdwEffect);
        bEffectKept = *pdwEffect == dwIn;
        ++nDrops;
        return nResult;
    }
    // Starts as a failure so that a target nothing was dropped on cannot pass for one that
    // returned S_OK.
    HRESULT nResult = E_FAIL;
    BOOL bEffectKept = FALSE;
    int nDrops = 0;
};

// The file list a desktop drag carries: the dropped-files header, then the paths, each ended
// by a zero byte, and one zero byte more.
HGLOBAL FileList(const std::vector<std::string>& files)
{
    // Laid out like the system's DROPFILES structure. pFiles is the offset of the first path, here
    // directly after the header, and fWide FALSE marks the names as single-byte text.
    struct Header
    {
        DWORD pFiles;
        POINT pt;
        BOOL fNC;
        BOOL fWide;
    } header = {sizeof(Header), {0, 0}, FALSE, FALSE};
    // For "/tmp/a.sql" and "/tmp/b.sql" this makes two times 11 bytes with their zeros, plus the
    // closing zero: 23 bytes.
    std::string list;
    for (const std::string& file : files)
        list.append(file).push_back('\0');
    list.push_back('\0');
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, sizeof header + list.size());
    auto* p = static_cast<char*>(::GlobalLock(h));
    std::memcpy(p, &header, sizeof header);
    std::memcpy(p + sizeof header, list.data(), list.size());
    ::GlobalUnlock(h);
    // The block is returned unlocked, and the data source it is cached in takes it over.
    return h;
}

HGLOBAL Text(const char* pszText)
{
    // The extra byte is for the ending zero, by which a reader of CF_TEXT finds the end of the
    // text.
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, std::strlen(pszText) + 1);
    std::memcpy(::GlobalLock(h), pszText, std::strlen(pszText) + 1);
    ::GlobalUnlock(h);
    return h;
}

class AFileDropTargetTest : public WorkBarTest
{
protected:
    // The order matters: the child needs its parent's window and the registration needs the
    // child's. The child is nested in the recorder because the target forwards files to the parent
    // of the window it is registered on.
    void SetUp() override
    {
        WorkBarTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 100, 100, 300,
                                    200, nullptr, nullptr));
        ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), "tree", WS_CHILD | WS_VISIBLE, 10, 10, 200, 150,
                                   parent.GetSafeHwnd(), nullptr));
        ASSERT_EQ(::RegisterDragDrop(child.GetSafeHwnd(), &target), S_OK);
    }
    // Undoes SetUp in reverse. The registration is revoked while the child's window still exists,
    // and before the target member is destroyed.
    void TearDown() override
    {
        ::RevokeDragDrop(child.GetSafeHwnd());
        child.DestroyWindow();
        parent.DestroyWindow();
        WorkBarTest::TearDown();
    }
    ADropRecorder parent;
    CWnd child;
    ARecordingFileDropTarget target;
};
} // namespace

TEST_F(AFileDropTargetTest, TwoFilesGoToTheParentAsOneMessage)
{
    COleDataSource source;
    // Text is offered ahead of the file list, so the test also shows that a preceding format
    // neither stops the files nor adds a second message.
    source.CacheGlobalData(CF_TEXT, Text("/tmp/a.sql\n/tmp/b.sql"));
    source.CacheGlobalData(CF_HDROP, FileList({"/tmp/a.sql", "/tmp/b.sql"}));
    AfxTestDragIn(source, DROPEFFECT_COPY | DROPEFFECT_MOVE, {{&child, 20, 20, MK_LBUTTON}});
    ASSERT_EQ(target.nDrops, 1);
    EXPECT_EQ(target.nResult, S_OK);
    EXPECT_TRUE(target.bEffectKept);
    ASSERT_EQ(parent.drops.size(), 1u) << "one message, though the source offers two formats";
    EXPECT_EQ(parent.drops[0], (std::vector<std::string>{"/tmp/a.sql", "/tmp/b.sql"}));
}

TEST_F(AFileDropTargetTest, TextAloneSendsNothingAndEndsWithTheEnumeratorsAnswer)
{
    COleDataSource source;
    source.CacheGlobalData(CF_TEXT, Text("select 1"));
    AfxTestDragIn(source, DROPEFFECT_COPY, {{&child, 20, 20, MK_LBUTTON}});
    ASSERT_EQ(target.nDrops, 1);
    // S_FALSE also counts as success under SUCCEEDED, so the exact value is compared to tell it
    // from the S_OK of a file drop.
    EXPECT_EQ(target.nResult, S_FALSE);
    EXPECT_TRUE(target.bEffectKept);
    EXPECT_TRUE(parent.drops.empty());
}

TEST_F(AFileDropTargetTest, QueryInterfaceAndTheSharedCount)
{
    AFileDropTarget other;
    // Read after both objects exist and SetUp has registered the target, so references held by
    // then are part of the baseline.
    const LONG nStart = AFileDropTarget::GetReferenceCount();
    // Starts as a non-null pointer, so the null found after the refused interface proves that the
    // call cleared it.
    void* pOut = &other;
    EXPECT_EQ(target.QueryInterface(IID_IDataObject, &pOut), E_NOINTERFACE);
    EXPECT_EQ(pOut, nullptr);
    EXPECT_EQ(target.QueryInterface(IID_IDropTarget, &pOut), S_OK);
    EXPECT_EQ(pOut, static_cast<IDropTarget*>(&target));
    EXPECT_EQ(other.QueryInterface(IID_IUnknown, &pOut), S_OK);
    EXPECT_EQ(pOut, static_cast<IDropTarget*>(&other));
    // The two successful queries, one on each object, raise the same counter by 2. The releases
    // below then return nStart + 1 and nStart, although they too are called on different objects.
    EXPECT_EQ(AFileDropTarget::GetReferenceCount(), nStart + 2) << "one counter for all objects";
    EXPECT_EQ(other.Release(), static_cast<ULONG>(nStart + 1));
    EXPECT_EQ(target.Release(), static_cast<ULONG>(nStart));
    DWORD dwEffect = DROPEFFECT_MOVE;
    EXPECT_EQ(other.DragOver(0, POINTL{0, 0}, &dwEffect), S_OK);
    EXPECT_EQ(dwEffect, static_cast<DWORD>(DROPEFFECT_MOVE));
}

TEST_F(AFileDropTargetTest, TheTemplatePageRegistersOneForItsTree)
{
    CTarvikApp app;
    Start(app);
    AWorkBarTemplate* pPage = app.GetWorkBarDlg()->GetTemplatePage();
    ASSERT_NE(pPage->GetFileDropTarget(), nullptr);
    AFileDropTarget another;
    // The tree's own target cannot be seen from the window, so a second registration is tried: its
    // refusal proves that one is already there. As it fails, there is nothing to revoke for the
    // local object.
    EXPECT_EQ(::RegisterDragDrop(pPage->GetTemplateTree()->GetSafeHwnd(), &another),
              DRAGDROP_E_ALREADYREGISTERED);
    app.GetMainFrame()->DestroyWindow();
}
