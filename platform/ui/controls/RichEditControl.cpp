// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: RichEditControl and RichEditProc, the "RichEdit20A" window class (see
// RichEditControl_p.h).
#include "ui/controls/RichEditControl_p.h"
#include "core/Utf8.h"
#include "ui/gdi/QtColor_p.h"
#include "ui/controls/QtText_p.h"

#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstring>

namespace tarvik::ui
{
namespace
{
// Backs a rich edit window with a QTextEdit. RichEditProc creates the control at WM_NCCREATE, then
// offers a message to richMessage, to editMessage and to its own switch before the default
// handling. Positions arrive and leave as UTF-8 byte offsets, which PosOf and CpOf convert to and
// from the widget's UTF-16 indices. Character formats go in through applyFormat and come back
// through describe, with intersect reducing a mixed selection to what its characters share. Widget
// signals travel the other way, as notifications to the parent filtered by eventMask.
void applyFormat(const CHARFORMAT& cf, QTextCharFormat& f)
{
    // A property whose mask bit is clear stays unset in f, so merging f into a range leaves that
    // property of the text as it was.
    const DWORD mask = cf.dwMask;
    if (mask & CFM_BOLD)
        f.setFontWeight((cf.dwEffects & CFE_BOLD) ? QFont::Bold : QFont::Normal);
    if (mask & CFM_ITALIC)
        f.setFontItalic((cf.dwEffects & CFE_ITALIC) != 0);
    if (mask & CFM_UNDERLINE)
        f.setFontUnderline((cf.dwEffects & CFE_UNDERLINE) != 0);
    if (mask & CFM_STRIKEOUT)
        f.setFontStrikeOut((cf.dwEffects & CFE_STRIKEOUT) != 0);
    if (mask & CFM_COLOR)
    {
        // An empty brush (not a missing one) so that merging it takes a range's colour away.
        if (cf.dwEffects & CFE_AUTOCOLOR)
            f.setForeground(QBrush());
        else
            f.setForeground(ToQColor(cf.crTextColor));
    }
    // yHeight is in twips, twenty to a point: 200 gives 10 points. Zero and negative heights are
    // skipped, since a point size must be positive.
    if ((mask & CFM_SIZE) && cf.yHeight > 0)
        f.setFontPointSize(cf.yHeight / 20.0);
    if ((mask & CFM_FACE) && cf.szFaceName[0])
    {
        // The name may fill its array without a terminator, so the copy is one byte longer and
        // zeroed, which ends the string in that case too.
        char face[LF_FACESIZE + 1] = {};
        std::memcpy(face, cf.szFaceName, LF_FACESIZE);
        f.setFontFamilies({QString::fromUtf8(face)});
    }
    // cbSize tells which record the caller passed. crBackColor lies behind the CHARFORMAT part, so
    // reading it from the shorter record would run past the caller's memory.
    if (cf.cbSize >= sizeof(CHARFORMAT2) && (mask & CFM_BACKCOLOR))
    {
        const auto& cf2 = static_cast<const CHARFORMAT2&>(cf);
        if (cf.dwEffects & CFE_AUTOBACKCOLOR)
            f.setBackground(QBrush());
        else
            f.setBackground(ToQColor(cf2.crBackColor));
    }
}

// The format of one character as the record has it, all properties known.
CHARFORMAT describe(const QTextCharFormat& f)
{
    CHARFORMAT cf = {};
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR | CFM_SIZE | CFM_FACE;
    const QFont font = f.font();
    if (font.bold())
        cf.dwEffects |= CFE_BOLD;
    if (font.italic())
        cf.dwEffects |= CFE_ITALIC;
    if (font.underline())
        cf.dwEffects |= CFE_UNDERLINE;
    if (font.strikeOut())
        cf.dwEffects |= CFE_STRIKEOUT;
    // The empty brush that applyFormat sets for CFE_AUTOCOLOR is a present property without a
    // style, so both tests are needed to report it as automatic.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        cf.crTextColor = FromQColor(f.foreground().color());
    else
    {
        cf.dwEffects |= CFE_AUTOCOLOR;
        cf.crTextColor = ::GetSysColor(COLOR_WINDOWTEXT);
    }
    // Points back to twips, the 0.5 rounding to the nearest: 8.25 points give 165.
    cf.yHeight = static_cast<LONG>(font.pointSizeF() * 20.0 + 0.5);
    // One byte less than the array holds, so the zero left by the initialisation ends the name.
    const QByteArray face = font.family().toUtf8().left(LF_FACESIZE - 1);
    std::memcpy(cf.szFaceName, face.constData(), static_cast<size_t>(face.size()));
    return cf;
}

// Keeps in 'into' only the properties that 'other' shares.
void intersect(CHARFORMAT& into, const CHARFORMAT& other)
{
    // For these four the mask bit and the effect bit have the same value, so one constant both
    // compares the effects and clears the mask.
    const DWORD effects[] = {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE, CFM_STRIKEOUT};
    for (DWORD bit : effects)
    {
        if ((into.dwEffects & bit) != (other.dwEffects & bit))
            into.dwMask &= ~bit;
    }
    // The automatic flag is compared as well as the colour, because text explicitly given the
    // system's text colour still differs from automatic text.
    if ((into.dwEffects & CFE_AUTOCOLOR) != (other.dwEffects & CFE_AUTOCOLOR) ||
        into.crTextColor != other.crTextColor)
        into.dwMask &= ~CFM_COLOR;
    if (into.yHeight != other.yHeight)
        into.dwMask &= ~CFM_SIZE;
    if (std::strncmp(into.szFaceName, other.szFaceName, LF_FACESIZE) != 0)
        into.dwMask &= ~CFM_FACE;
}
} // namespace

// Text, modified flag and read-only state are set before the signals are connected, so filling the
// new control sends no EN_CHANGE or EN_SELCHANGE.
RichEditControl::RichEditControl(WindowWidget* window, const CREATESTRUCT& cs) : ControlHost(window)
{
    // The QTextEdit brings its own scroll bars, set up below from the same styles; the window's
    // would appear as a second pair.
    window->hscroll.shown = false;
    window->vscroll.shown = false;
    const DWORD style = static_cast<DWORD>(cs.style);
    m_text = new QTextEdit;
    m_text->setAcceptRichText(false);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setTabChangesFocus(false);
    // Either horizontal scrolling style turns wrapping off; without them the lines wrap at the
    // width of the widget.
    m_text->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QTextEdit::NoWrap
                                                                    : QTextEdit::WidgetWidth);
    m_text->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
    m_text->setPlainText(ToolkitLineEnds(QString::fromUtf8(cs.lpszName ? cs.lpszName : "")));
    m_text->document()->setModified(false);
    SetInner(m_text);
    SetReadOnly((style & ES_READONLY) != 0);
    QObject::connect(m_text, &QTextEdit::textChanged, this, [this] { textChanged(); });
    QObject::connect(m_text, &QTextEdit::selectionChanged, this, [this] { selectionChanged(); });
    // Moving the caret with nothing selected raises no selectionChanged in the toolkit, so the
    // cursor signal is needed for EN_SELCHANGE to follow the caret.
    QObject::connect(m_text, &QTextEdit::cursorPositionChanged, this, [this] { selectionChanged(); });
}

void RichEditControl::textChanged()
{
    // m_quiet is above zero while SetFormat runs, because the toolkit raises textChanged for a
    // change of format too.
    if ((eventMask & ENM_CHANGE) && m_quiet == 0)
        NotifyCommand(EN_CHANGE);
}

void RichEditControl::selectionChanged()
{
    // Tested first because Selection() copies and walks the text for both ends, which would be
    // wasted on a caret move nobody asked about.
    if (!(eventMask & ENM_SELCHANGE))
        return;
    SELCHANGE sc = {};
    sc.nmhdr.code = EN_SELCHANGE;
    sc.chrg = Selection();
    sc.seltyp = sc.chrg.cpMin == sc.chrg.cpMax ? SEL_EMPTY : SEL_TEXT;
    NotifyParent(sc.nmhdr);
}

// ---- Text and positions ------------------------------------------------------------------------------

QString RichEditControl::Text() const
{
    return m_text->toPlainText();
}

// Adds up the UTF-8 sizes of the characters before pos. In "aé€" they take 1, 2 and 3 bytes, so
// pos 2 gives 3 and pos 3 gives 6. A pos outside the text is clamped. The cost grows with the
// length of the text, since Text() builds a fresh string on each call.
int RichEditControl::CpOf(int pos) const
{
    const QString text = Text();
    pos = std::clamp(pos, 0, static_cast<int>(text.size()));
    int cp = 0;
    for (int i = 0; i < pos; ++i)
        cp += Utf8BytesAt(text, i);
    return cp;
}

// The inverse of CpOf. A byte position inside a character moves on to the end of that character:
// in "aé", cp 2 lies within the two bytes of é and gives 2, the index behind it. A negative cp
// gives 0, one past the end gives the text's size.
int RichEditControl::PosOf(int cp) const
{
    const QString text = Text();
    int bytes = 0;
    int i = 0;
    for (; i < text.size() && bytes < cp; ++i)
        bytes += Utf8BytesAt(text, i);
    // Never between the halves of a surrogate pair.
    if (i < text.size() && text[i].isLowSurrogate())
        ++i;
    return i;
}

int RichEditControl::Length() const
{
    return CpOf(static_cast<int>(Text().size()));
}

CString RichEditControl::Range(int cpMin, int cpMax) const
{
    const int length = Length();
    // A negative or too large end means the end of the text, so 0 and -1 give the whole of it.
    // cpMin is then held to cpMax, and a reversed range such as 5 to 3 comes out empty.
    if (cpMax < 0 || cpMax > length)
        cpMax = length;
    cpMin = std::clamp(cpMin, 0, cpMax);
    const QString text = Text();
    const int a = PosOf(cpMin);
    // An end inside a character leaves that character out: callers size their buffers for
    // cpMax - cpMin bytes.
    int b = PosOf(cpMax);
    // In "aé" the range 0 to 2 ends inside é: PosOf gives 2, CpOf(2) is 3 and exceeds 2, so b goes
    // back to 1 and only "a" is returned. A surrogate pair has to go back by both halves.
    if (b > a && CpOf(b) > cpMax)
        b -= text[b - 1].isLowSurrogate() ? 2 : 1;
    QString part = text.mid(a, std::max(b - a, 0));
    // One byte replaces one byte, so the size limit kept above still holds.
    part.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return CString(part.toUtf8().constData());
}

// Replaces the whole text and marks it unmodified. m_quiet is not raised here, so EN_CHANGE goes
// out if the event mask asks for it. The text limit is not applied.
void RichEditControl::SetText(const QString& text)
{
    m_text->setPlainText(ToolkitLineEnds(text));
    m_text->document()->setModified(false);
}

// ---- Selection ---------------------------------------------------------------------------------------

CHARRANGE RichEditControl::Selection() const
{
    // The toolkit orders start and end, so cpMin is never above cpMax, whichever way the selection
    // was dragged.
    const QTextCursor c = m_text->textCursor();
    return CHARRANGE{CpOf(c.selectionStart()), CpOf(c.selectionEnd())};
}

void RichEditControl::Select(LONG cpMin, LONG cpMax)
{
    const int length = Length();
    // cpMin 0 and cpMax -1 select everything; cpMin -1 removes the selection.
    if (cpMin == -1)
    {
        // The caret stays where it is; only the anchor is moved to it.
        QTextCursor c = m_text->textCursor();
        c.clearSelection();
        m_text->setTextCursor(c);
        return;
    }
    if (cpMax < 0 || cpMax > length)
        cpMax = length;
    cpMin = std::clamp<LONG>(cpMin, 0, length);
    QTextCursor c = m_text->textCursor();
    // The first call moves anchor and caret together, the second moves the caret alone. With cpMin
    // below cpMax the caret therefore ends up behind the selection.
    c.setPosition(PosOf(cpMin));
    c.setPosition(PosOf(cpMax), QTextCursor::KeepAnchor);
    m_text->setTextCursor(c);
}

// Puts text in place of the selection, or at the caret if nothing is selected. bUser marks typing
// and pasting, which keep to the limit; EM_REPLACESEL and StreamIn pass false and may go beyond
// it. The result is false only if the limit left no room for a single character.
bool RichEditControl::ReplaceSelection(const QString& text, bool bUser)
{
    QString value = ToolkitLineEnds(text);
    if (bUser)
    {
        const CHARRANGE sel = Selection();
        // The selected bytes count as free, since the insertion removes them. With limit 10,
        // length 9 and 2 bytes selected the room is 10 - 7 = 3, so "abcd" is cut to "abc". A text
        // already over the limit gives a negative room, into which nothing fits.
        const int fits = CharactersThatFit(value, limit - (Length() - (sel.cpMax - sel.cpMin)));
        if (fits < value.size())
        {
            value.truncate(fits);
            // Returning here keeps the selection, which inserting an empty text would delete. A
            // text that was empty from the start does not come this way and does delete it.
            if (value.isEmpty())
            {
                NotifyCommand(EN_MAXTEXT);
                return false;
            }
        }
    }
    m_text->textCursor().insertText(value);
    return true;
}

// ---- Formats -----------------------------------------------------------------------------------------

bool RichEditControl::SetFormat(WPARAM scope, const CHARFORMAT& cf)
{
    // Starts without properties, so the merges below change just what cf's mask names.
    QTextCharFormat f;
    applyFormat(cf, f);
    // Merging a format raises textChanged, which would otherwise reach the parent as EN_CHANGE
    // although the characters are the same.
    ++m_quiet;
    if (scope & SCF_ALL)
    {
        QTextCursor all(m_text->document());
        all.select(QTextCursor::Document);
        all.mergeCharFormat(f);
        // Merging over the document does not reach the format kept for typing, which matters above
        // all while the document is empty.
        m_text->mergeCurrentCharFormat(f);
    }
    else if (scope & (SCF_SELECTION | SCF_WORD))
    {
        // A copy of the widget's cursor: selecting the word on it leaves the visible selection and
        // the caret alone.
        QTextCursor c = m_text->textCursor();
        if ((scope & SCF_WORD) && !c.hasSelection())
            c.select(QTextCursor::WordUnderCursor);
        c.mergeCharFormat(f);
        // With nothing selected, the format is also taken on for what is typed next.
        if (!m_text->textCursor().hasSelection())
            m_text->mergeCurrentCharFormat(f);
    }
    else
    {
        // The default format: what the text is shown in unless a range says otherwise.
        QTextCursor all(m_text->document());
        all.select(QTextCursor::Document);
        all.mergeCharFormat(f);
        m_text->mergeCurrentCharFormat(f);
    }
    --m_quiet;
    return true;
}

void RichEditControl::GetFormat(WPARAM scope, CHARFORMAT& cf) const
{
    // The copy at the end overwrites the caller's cbSize, so it is kept and put back. Only
    // sizeof(CHARFORMAT) bytes are written, which leaves the tail of a longer record untouched.
    const UINT size = cf.cbSize;
    const QTextCursor sel = m_text->textCursor();
    CHARFORMAT result;
    if (scope == SCF_DEFAULT || !sel.hasSelection())
    {
        // An empty selection: the format typing would use.
        result = describe(scope == SCF_DEFAULT ? QTextCursor(m_text->document()).charFormat()
                                               : m_text->currentCharFormat());
    }
    else
    {
        QTextCursor c(m_text->document());
        // charFormat() describes the character before the cursor, hence the 1. For a selection
        // from 3 to 6 the cursor visits 4, 5 and 6 and so reads characters 3, 4 and 5.
        c.setPosition(sel.selectionStart() + 1);
        result = describe(c.charFormat());
        for (int pos = sel.selectionStart() + 2; pos <= sel.selectionEnd(); ++pos)
        {
            c.setPosition(pos);
            // Mask bits are cleared and not set again, so one differing character is enough to
            // drop a property from the answer.
            intersect(result, describe(c.charFormat()));
        }
    }
    result.cbSize = size;
    std::memcpy(&cf, &result, sizeof(CHARFORMAT));
    cf.cbSize = size;
}

COLORREF RichEditControl::SetBackground(bool bSysColor, COLORREF color)
{
    // CLR_NONE in m_background stands for the system's window colour; the caller gets the actual
    // colour instead of the marker.
    const COLORREF old = m_background == CLR_NONE ? ::GetSysColor(COLOR_WINDOW) : m_background;
    m_background = bSysColor ? CLR_NONE : color;
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, ToQColor(bSysColor ? ::GetSysColor(COLOR_WINDOW) : color));
    m_text->setPalette(palette);
    return old;
}

// ---- Lines -------------------------------------------------------------------------------------------

int RichEditControl::LineCount() const
{
    // Lines are paragraphs in this interface: a wrapped paragraph counts once, and an empty
    // document has one line.
    return m_text->document()->blockCount();
}

int RichEditControl::LineFromCp(int cp) const
{
    // A negative position asks for the line where the selection starts; EM_LINEINDEX and
    // EM_LINELENGTH rely on this for -1.
    if (cp < 0)
        cp = Selection().cpMin;
    const QTextBlock block = m_text->document()->findBlock(PosOf(cp));
    return block.isValid() ? block.blockNumber() : LineCount() - 1;
}

int RichEditControl::LineStart(int line) const
{
    const QTextBlock block = m_text->document()->findBlockByNumber(line);
    return block.isValid() ? CpOf(block.position()) : -1;
}

int RichEditControl::LineLength(int line) const
{
    const QTextBlock block = m_text->document()->findBlockByNumber(line);
    // A block's text lacks its break, so LineStart plus LineLength is the end of the visible line.
    return block.isValid() ? static_cast<int>(block.text().toUtf8().size()) : 0;
}

// ---- Streams -----------------------------------------------------------------------------------------

LRESULT RichEditControl::StreamIn(WPARAM format, EDITSTREAM& es)
{
    // The low byte of format names the kind of data; flags such as SFF_SELECTION lie above it.
    // Other kinds end here without the callback being called.
    if ((format & 0xFF) != SF_TEXT || !es.pfnCallback)
        return 0;
    QByteArray data;
    char buffer[4096];
    for (;;)
    {
        LONG got = 0;
        es.dwError = es.pfnCallback(es.dwCookie, reinterpret_cast<LPBYTE>(buffer), sizeof buffer, &got);
        // An error ends the reading but does not discard what came before it: that part is still
        // inserted, and dwError tells the caller.
        if (es.dwError != 0 || got <= 0)
            break;
        // The count comes from the program's callback, so it is held to the buffer's size.
        data.append(buffer, std::min<LONG>(got, static_cast<LONG>(sizeof buffer)));
    }
    // Decoded once everything is collected, since a character of several bytes may be split
    // between two calls.
    const QString text = QString::fromUtf8(data);
    if (format & SFF_SELECTION)
        ReplaceSelection(text, false);
    else
        SetText(text);
    // Counts the bytes the callback delivered, before line ends were converted.
    return static_cast<LRESULT>(data.size());
}

LRESULT RichEditControl::StreamOut(WPARAM format, EDITSTREAM& es)
{
    if ((format & 0xFF) != SF_TEXT || !es.pfnCallback)
        return 0;
    QString text = (format & SFF_SELECTION) ? m_text->textCursor().selectedText() : Text();
    // selectedText() separates paragraphs with U+2029 where Text() has '\n'. This must come before
    // the next step, which then turns both into CR LF: "a" and "b" on two lines go out as 4 bytes.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray data = text.toUtf8();
    LONG done = 0;
    while (done < data.size())
    {
        LONG written = 0;
        const LONG chunk = std::min<LONG>(static_cast<LONG>(data.size()) - done, 4096);
        es.dwError =
            es.pfnCallback(es.dwCookie, reinterpret_cast<LPBYTE>(const_cast<char*>(data.constData() + done)),
                           chunk, &written);
        if (es.dwError != 0 || written <= 0)
            break;
        // The callback may take less than it was offered; the rest is offered again from the new
        // position. Holding written to chunk keeps done within the data.
        done += std::min(written, chunk);
    }
    return done;
}

// ---- Typing ------------------------------------------------------------------------------------------

LRESULT RichEditControl::OnChar(UINT ch)
{
    // Taken from the window style, which SetReadOnly keeps in step with the widget. Selecting and
    // copying below work regardless of it.
    const bool readOnly = (Style() & ES_READONLY) != 0;
    switch (ch)
    {
    case 0x01: // Ctrl+A
        Select(0, -1);
        return 0;
    case 0x03: // Ctrl+C
        m_text->copy();
        return 0;
    case 0x16: // Ctrl+V
        // Inserted through ReplaceSelection rather than the widget's own paste, so that the limit
        // and the line end conversion apply.
        if (!readOnly)
            ReplaceSelection(QApplication::clipboard()->text(), true);
        return 0;
    case 0x18: // Ctrl+X
        if (!readOnly)
            m_text->cut();
        return 0;
    case 0x1A: // Ctrl+Z
        if (!readOnly)
            m_text->undo();
        return 0;
    case '\b':
        if (!readOnly)
            ReplayKeyPress(Qt::Key_Backspace, 0, QString());
        return 0;
    case '\r':
        // Without ES_MULTILINE the Return key inserts nothing.
        if (!readOnly && (Style() & ES_MULTILINE))
            ReplaceSelection(QStringLiteral("\n"), true);
        return 0;
    case '\t':
        if (!readOnly)
            ReplaceSelection(QStringLiteral("\t"), true);
        return 0;
    default:
        break;
    }
    // Drops the control characters not handled above and DEL, as well as printable ones while
    // read-only.
    if (ch < 0x20 || ch == 0x7F || readOnly)
        return 0;
    // One whole code point; above U+FFFF the conversion makes it a surrogate pair.
    const char32_t c = ch;
    ReplaceSelection(QString::fromUcs4(&c, 1), true);
    return 0;
}

void RichEditControl::SetReadOnly(bool bReadOnly)
{
    if (bReadOnly)
        Window()->style |= ES_READONLY;
    else
        Window()->style &= ~ES_READONLY;
    m_text->setReadOnly(bReadOnly);
    // Must follow setReadOnly, which resets these flags and on its own leaves a read-only text
    // selectable by mouse but not by keyboard.
    m_text->setTextInteractionFlags(bReadOnly ? Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse
                                              : Qt::TextEditorInteraction);
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
LRESULT copyOut(const QString& text, LPTSTR buffer, int cb)
{
    const QByteArray utf8 = text.toUtf8();
    return AfxUtf8CopyOut(utf8.constData(), static_cast<int>(utf8.size()), buffer, cb);
}

// WM_GETTEXT and WM_GETTEXTLENGTH both use this, so the length a program asks for first matches
// the text it then gets.
QString windowsBreaks(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Answers the messages particular to rich edit. -2 means "not handled here" and sends the caller
// on to editMessage; -1 would not do as the marker, since it is a real answer of EM_LINEINDEX.
LRESULT richMessage(RichEditControl* r, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case EM_EXGETSEL:
        if (auto* cr = reinterpret_cast<CHARRANGE*>(lParam))
            *cr = r->Selection();
        return 0;
    case EM_EXSETSEL:
        if (const auto* cr = reinterpret_cast<const CHARRANGE*>(lParam))
            r->Select(cr->cpMin, cr->cpMax);
        // Read back after Select, so it gives the end actually selected: for a cpMax of -1, the
        // length of the text.
        return r->Selection().cpMax;
    case EM_GETSELTEXT:
    {
        const CHARRANGE sel = r->Selection();
        const CString text = r->Range(sel.cpMin, sel.cpMax);
        // The extra byte is the terminator, so the buffer must hold one byte more than the
        // selection. Range keeps the text itself within cpMax - cpMin.
        if (auto* buffer = reinterpret_cast<LPSTR>(lParam))
            std::memcpy(buffer, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
        return text.GetLength();
    }
    case EM_GETTEXTRANGE:
    {
        auto* tr = reinterpret_cast<TEXTRANGE*>(lParam);
        if (!tr || !tr->lpstrText)
            return 0;
        const CString text = r->Range(tr->chrg.cpMin, tr->chrg.cpMax);
        std::memcpy(tr->lpstrText, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
        return text.GetLength();
    }
    case EM_SETCHARFORMAT:
        return lParam ? r->SetFormat(wParam, *reinterpret_cast<const CHARFORMAT*>(lParam)) : FALSE;
    case EM_GETCHARFORMAT:
    {
        auto* cf = reinterpret_cast<CHARFORMAT*>(lParam);
        if (!cf)
            return 0;
        r->GetFormat(wParam, *cf);
        return static_cast<LRESULT>(cf->dwMask);
    }
    case EM_SETBKGNDCOLOR:
        return static_cast<LRESULT>(r->SetBackground(wParam != 0, static_cast<COLORREF>(lParam)));
    case EM_SETEVENTMASK:
    {
        const DWORD old = r->eventMask;
        r->eventMask = static_cast<DWORD>(lParam);
        return static_cast<LRESULT>(old);
    }
    case EM_GETEVENTMASK:
        return static_cast<LRESULT>(r->eventMask);
    case EM_EXLIMITTEXT:
        // Zero or less selects the default of 65536, which differs from the limit a new control
        // starts with.
        r->limit = lParam > 0 ? static_cast<LONG>(lParam) : 65536;
        return 0;
    case EM_EXLINEFROMCHAR:
        return r->LineFromCp(static_cast<int>(lParam));
    case EM_STREAMIN:
        return lParam ? r->StreamIn(wParam, *reinterpret_cast<EDITSTREAM*>(lParam)) : 0;
    case EM_STREAMOUT:
        return lParam ? r->StreamOut(wParam, *reinterpret_cast<EDITSTREAM*>(lParam)) : 0;
    case EM_SELECTIONTYPE:
    {
        const CHARRANGE sel = r->Selection();
        return sel.cpMin == sel.cpMax ? SEL_EMPTY : SEL_TEXT;
    }
    case EM_CANPASTE:
        return !QApplication::clipboard()->text().isEmpty();
    case EM_HIDESELECTION:
    case EM_SETOPTIONS:
    case EM_GETOPTIONS:
    case EM_FINDTEXT:
        return 0;
    default:
        return -2;
    }
}

LRESULT editMessage(RichEditControl* r, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case EM_GETSEL:
    {
        const CHARRANGE sel = r->Selection();
        if (auto* p = reinterpret_cast<DWORD*>(wParam))
            *p = static_cast<DWORD>(sel.cpMin);
        if (auto* p = reinterpret_cast<DWORD*>(lParam))
            *p = static_cast<DWORD>(sel.cpMax);
        // The packed result has 16 bits for each end, so larger positions are capped: 70000 is
        // returned as 65535. The pointers above receive the full values.
        return MAKELRESULT(std::min<LONG>(sel.cpMin, 0xFFFF), std::min<LONG>(sel.cpMax, 0xFFFF));
    }
    case EM_SETSEL:
        r->Select(static_cast<LONG>(wParam), static_cast<LONG>(lParam));
        return 0;
    case EM_REPLACESEL:
        // A null text acts as an empty one and deletes the selection.
        r->ReplaceSelection(
            QString::fromUtf8(reinterpret_cast<LPCSTR>(lParam) ? reinterpret_cast<LPCSTR>(lParam) : ""),
            false);
        return 0;
    case EM_LIMITTEXT:
        r->limit = wParam ? static_cast<LONG>(wParam) : 65536;
        return 0;
    case EM_GETLIMITTEXT:
        return r->limit;
    case EM_LINEFROMCHAR:
        return r->LineFromCp(static_cast<int>(wParam));
    case EM_LINEINDEX:
        return r->LineStart(static_cast<int>(wParam) == -1 ? r->LineFromCp(-1) : static_cast<int>(wParam));
    case EM_LINELENGTH:
        // wParam is a character position here, not a line number, so the line has to be looked up
        // first.
        return r->LineLength(r->LineFromCp(static_cast<int>(wParam)));
    case EM_GETLINECOUNT:
        return r->LineCount();
    case EM_GETLINE:
    {
        auto* buffer = reinterpret_cast<LPSTR>(lParam);
        if (!buffer)
            return 0;
        WORD size = 0;
        // The caller passes the buffer's capacity in its first two bytes, which must be read
        // before the text overwrites them. Copying avoids relying on the buffer's alignment.
        std::memcpy(&size, buffer, sizeof size);
        const int start = r->LineStart(static_cast<int>(wParam));
        if (start < 0)
            return 0;
        const CString line = r->Range(start, start + r->LineLength(static_cast<int>(wParam)));
        int n = std::min<int>(line.GetLength(), size);
        // Moves the cut back while it would fall on a UTF-8 continuation byte. "aé" has 3 bytes;
        // with room for 2 the cut falls inside é, so n becomes 1 and only "a" is copied.
        while (n > 0 && n < line.GetLength() && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80)
            --n;
        // No terminator is written; the caller goes by the returned count.
        std::memcpy(buffer, line.GetString(), static_cast<size_t>(n));
        return n;
    }
    case EM_SETREADONLY:
        r->SetReadOnly(wParam != 0);
        return TRUE;
    case EM_GETMODIFY:
        return static_cast<QTextEdit*>(r->Inner())->document()->isModified();
    case EM_SETMODIFY:
        static_cast<QTextEdit*>(r->Inner())->document()->setModified(wParam != 0);
        return 0;
    case EM_CANUNDO:
        return static_cast<QTextEdit*>(r->Inner())->document()->isUndoAvailable();
    case EM_UNDO:
    case WM_UNDO:
        static_cast<QTextEdit*>(r->Inner())->undo();
        return TRUE;
    case EM_EMPTYUNDOBUFFER:
        static_cast<QTextEdit*>(r->Inner())->document()->clearUndoRedoStacks();
        return 0;
    case EM_SCROLLCARET:
        static_cast<QTextEdit*>(r->Inner())->ensureCursorVisible();
        return 0;
    default:
        return -2;
    }
}
} // namespace

LRESULT CALLBACK RichEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w || !lParam)
            return FALSE;
        // The pointer is not kept here: later messages find the control again through OfType and
        // the window handle.
        new RichEditControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    RichEditControl* r = ControlHost::OfType<RichEditControl>(hWnd);
    // Covers messages that come while the window has no control attached.
    if (!r)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    // The order matters: the switch further down sees only what both functions answered with -2.
    LRESULT result = richMessage(r, message, wParam, lParam);
    if (result == -2)
        result = editMessage(r, message, wParam, lParam);
    if (result != -2)
        return result;
    auto* text = static_cast<QTextEdit*>(r->Inner());
    switch (message)
    {
    case WM_SETTEXT:
        ::DefWindowProc(hWnd, message, wParam, lParam);
        r->SetText(
            QString::fromUtf8(reinterpret_cast<LPCSTR>(lParam) ? reinterpret_cast<LPCSTR>(lParam) : ""));
        return TRUE;
    case WM_GETTEXT:
        return copyOut(windowsBreaks(r->Text()), reinterpret_cast<LPTSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return windowsBreaks(r->Text()).toUtf8().size();
    case WM_CHAR:
        return r->OnChar(static_cast<UINT>(wParam));
    case WM_GETDLGCODE:
        // A multi-line control claims the dialog's keys too, so that Return and Tab arrive in
        // OnChar instead of working the dialog.
        return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL |
               ((r->Style() & ES_MULTILINE) ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        r->NotifyCommand(EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        r->NotifyCommand(EN_KILLFOCUS);
        return 0;
    case WM_CUT:
        if (!(r->Style() & ES_READONLY))
            text->cut();
        return 0;
    case WM_COPY:
        text->copy();
        return 0;
    case WM_PASTE:
        // Goes the same way as Ctrl+V in OnChar, so both kinds of paste keep to the limit.
        if (!(r->Style() & ES_READONLY))
            r->ReplaceSelection(QApplication::clipboard()->text(), true);
        return 0;
    case WM_CLEAR:
        if (!(r->Style() & ES_READONLY))
            text->textCursor().removeSelectedText();
        return 0;
    default:
        return r->Default(message, wParam, lParam);
    }
}

WNDCLASS RichEditControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = RichEditProc;
    // A window class takes a system colour as its index plus one in place of a brush handle.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = RICHEDIT_CLASS;
    return wc;
}
} // namespace tarvik::ui
