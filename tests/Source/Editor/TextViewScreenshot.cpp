// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders a text view with line numbers, margin icons, an
// execution line, a selection and the test parser's colours into a PNG file, by default
// docs/screenshots/text-view.png. Run from the source root: build/bin/text_view_screenshot [file].
#include "ScreenshotSupport.h"
#include "Source/Editor/TextViewTestSupport.h"

#include "ui/UiTestHooks.h"

#include <string>

namespace
{
// The test parser's view in the usual syntax colours.
class ScreenshotView : public ParsingTextView
{
public:
    using ParsingTextView::ParsingTextView;
    COLORREF GetColor(int nColorIndex) override
    {
        switch (nColorIndex)
        {
        case COLORINDEX_KEYWORD:
            return RGB(0, 0, 255);
        case COLORINDEX_COMMENT:
            return RGB(0, 128, 0);
        case COLORINDEX_NUMBER:
            return RGB(255, 0, 0);
        case COLORINDEX_STRING:
            return RGB(128, 0, 0);
        default:
            return ParsingTextView::GetColor(nColorIndex);
        }
    }
};
} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/text-view.png";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    int nResult = 1;
    {
        CCrystalTextBuffer buffer;
        FillBuffer(buffer, {"-- Orders of the last week", "SELECT o.order_id, o.total, 'open' state",
                            "  FROM orders o", " WHERE o.total > 100", "/* the customers come",
                            "   with the next step */", "SELECT name", "  FROM customers", " WHERE id = 42;",
                            "", "SELECT 1 FROM dual;"});
        buffer.SetShowLineNumbers(TRUE);
        buffer.SetLineFlag(2, 0x00020000, TRUE, FALSE);  // breakpoint
        buffer.SetLineFlag(3, 0x00010000, TRUE, FALSE);  // execution line
        buffer.SetLineFlag(6, 0x00000004, TRUE, FALSE);  // bookmark 2
        buffer.SetLineFlag(10, 0x00080000, TRUE, FALSE); // plain bookmark
        CWnd owner;
        if (CreateScreenshotOwner(owner, "Text view", 520, 260))
        {
            ScreenshotView view(&buffer);
            CRect rcClient;
            owner.GetClientRect(&rcClient);
            if (view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rcClient, &owner, 1))
            {
                view.AttachToBuffer();
                view.SetSelectionBackground(RGB(51, 153, 255));
                view.SetShowInactiveSelection(TRUE);
                view.SetSelection(CPoint(2, 6), CPoint(6, 8));
                AfxPumpTestEvents(100);
                if (SaveScreenshot(&view, output, TRUE))
                    nResult = 0;
                view.DestroyWindow();
            }
            owner.DestroyWindow();
        }
    }
    return nResult;
}
