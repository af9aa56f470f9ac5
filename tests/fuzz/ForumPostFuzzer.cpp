// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the forum thread's post renderer: the input is a thread's posts as the forum
// database gives them, fields cut at NUL bytes, nine to a post (user name, user title, join date,
// posting time, post count, location, icon number, title with entities, message text with its
// markup and smiley codes; every second post's author is online). The thread is laid out and
// drawn into a memory DC (made once) as the thread window does; the layout must keep the canvas
// and the widest line within their bounds and the boxes one below the other.
#include "FuzzSupport.h"

#include "KnowledgeBase/AForumPostRenderer.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/UiTestHooks.h"

#include <vector>

namespace
{
struct Canvas
{
    CDC dc;
    CBitmap bitmap;
    Canvas()
    {
        fuzz::UsePrivateSettings();
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (!AfxInitUiForTests() || !AfxAddResourceFolder(TARVIK_SOURCE_DIR "/Source/Resources"))
            fuzz::Fail("the window layer did not start");
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(640, 480, 1, 32, nullptr);
        dc.SelectObject(&bitmap);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Canvas* canvas = new Canvas; // lives until the process ends
    static AForumPostRenderer* renderer = new AForumPostRenderer;
    std::vector<CString> fields;
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i)
        if (i == size || data[i] == 0)
        {
            fields.emplace_back(reinterpret_cast<const char*>(data) + start, int(i - start));
            start = i + 1;
        }
    renderer->Clear();
    int nPost = 0;
    for (size_t f = 0; f + 9 <= fields.size(); f += 9, ++nPost)
        renderer->AddPost(fields[f], fields[f + 1], fields[f + 2], fields[f + 3], fields[f + 4],
                          fields[f + 5], fields[f + 6], fields[f + 7], nPost % 2, fields[f + 8]);
    renderer->DrawThread(&canvas->dc, FALSE);
    renderer->DrawThread(&canvas->dc, TRUE);
    CRect area(0, 100, 640, 400);
    renderer->DrawThread(&canvas->dc, TRUE, &area);

    int nTop = AForumPostRenderer::kHeaderHeight;
    for (const ForumPost& post : renderer->GetPosts())
    {
        if (post.nTop != nTop || post.nHeight < 200)
            fuzz::Fail("a post box at %d of height %d where the one before ends at %d", post.nTop,
                       post.nHeight, nTop);
        nTop += post.nHeight;
    }
    if (renderer->GetTotalHeight() != nTop)
        fuzz::Fail("a thread height of %d for boxes ending at %d", renderer->GetTotalHeight(), nTop);
    if (renderer->GetWidestRight() > AForumPostRenderer::kMaxCanvasWidth ||
        renderer->GetCanvasWidth() > AForumPostRenderer::kMaxCanvasWidth ||
        renderer->GetCanvasWidth() < AForumPostRenderer::kMinCanvasWidth)
        fuzz::Fail("a canvas %d wide with its widest line reaching %d", renderer->GetCanvasWidth(),
                   renderer->GetWidestRight());
    return 0;
}
