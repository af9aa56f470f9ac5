// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders an HTML page with an ASP script block in a text view
// coloured by the asp parser, and the same page coloured by the html parser, into PNG files, by
// default docs/screenshots/asp-page.png and docs/screenshots/html-page.png. Run from the source
// root: build/bin/language_screenshot [asp-file [html-file]].
#include "ScreenshotSupport.h"
#include "Source/Editor/TextViewTestSupport.h"

#include "Editor/Parsers/AEditorLanguage.h"

#include "ui/UiTestHooks.h"

#include <string>

namespace
{
// A view that colours its lines with the parser of one editor language type, in the colours of
// the shipped preferences.
class LanguageView : public TestTextView
{
public:
    LanguageView(CCrystalTextBuffer* pBuffer, int nType) : TestTextView(pBuffer), m_nType(nType) {}

    DWORD ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nActualItems) override
    {
        return AEditorLanguage::ParseLine(m_nType, nullptr, dwCookie, GetLineText(nLineIndex),
                                          GetLineLength(nLineIndex), pBuf, nActualItems);
    }

    COLORREF GetColor(int nColorIndex) override
    {
        switch (nColorIndex)
        {
        case COLORINDEX_KEYWORD:
            return RGB(0, 0, 255);
        case COLORINDEX_COMMENT:
            return RGB(0, 128, 0);
        case COLORINDEX_NUMBER:
            return RGB(0, 128, 128);
        case COLORINDEX_OPERATOR:
            return RGB(0, 0, 0);
        case COLORINDEX_STRING:
            return RGB(128, 0, 0);
        case COLORINDEX_PREPROCESSOR:
            return RGB(128, 0, 128);
        default:
            return TestTextView::GetColor(nColorIndex);
        }
    }

private:
    int m_nType;
};

bool renderPage(int nType, const char* pszCaption, const std::string& output)
{
    CCrystalTextBuffer buffer;
    FillBuffer(buffer,
               {"<html>", "<head><title>Orders &amp; customers</title></head>", "<!-- the list of the",
                "     last week -->", "<body bgcolor=\"#FFFFFF\">", "<table border=1 width='80%'>", "<%",
                "  Dim nTotal ' the sum of the week", "  For i = 1 To 7", "    nTotal = nTotal + DayTotal(i)",
                "  Next", "%>", "<tr><td>Total</td><td><% = FormatNumber(nTotal, 2) %></td></tr>", "</table>",
                "</body>", "</html>"});
    buffer.SetShowLineNumbers(TRUE);
    bool bSaved = false;
    CWnd owner;
    if (CreateScreenshotOwner(owner, pszCaption, 640, 330))
    {
        LanguageView view(&buffer, nType);
        CRect rcClient;
        owner.GetClientRect(&rcClient);
        if (view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rcClient, &owner, 1))
        {
            view.AttachToBuffer();
            AfxPumpTestEvents(100);
            bSaved = SaveScreenshot(&view, output, TRUE);
            view.DestroyWindow();
        }
        owner.DestroyWindow();
    }
    return bSaved;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string aspOutput = argc > 1 ? argv[1] : "docs/screenshots/asp-page.png";
    const std::string htmlOutput = argc > 2 ? argv[2] : "docs/screenshots/html-page.png";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    const bool bAsp = renderPage(10, "ASP", aspOutput);
    const bool bHtml = renderPage(9, "HTML", htmlOutput);
    return bAsp && bHtml ? 0 : 1;
}
