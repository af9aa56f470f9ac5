// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumThreadChildFrame, the thread window's frame (see its header).
#include "KnowledgeBase/AForumThreadChildFrame.h"

#include "KnowledgeBase/AForumEditThreadView.h"
#include "KnowledgeBase/AForumThreadDlg.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AForumThreadChildFrame, ATabChildFrm)

namespace
{
constexpr UINT kTitle = 1119;          // "Threads:"
constexpr UINT kPostedMessages = 1120; // "Posted messages"
constexpr UINT kPostReply = 1121;      // "Post reply"
} // namespace

AForumThreadChildFrame::AForumThreadChildFrame()
{
    AddTab(AfxLoadText(kPostedMessages), RUNTIME_CLASS(AForumThreadDlg));
    AddTab(AfxLoadText(kPostReply), RUNTIME_CLASS(AForumEditThreadView));
    InitializeTabs(AfxLoadText(kTitle), 1, 0);
}

BOOL AForumThreadChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    CreateEditThreadToolBar();
    CreateContextHelpToolBar(nullptr);
    return ATabFrm::OnCreateClient(lpcs, pContext);
}
