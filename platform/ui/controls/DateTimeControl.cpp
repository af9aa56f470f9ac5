// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: DateTimeControl and DateTimeProc, the "SysDateTimePick32" window class (see
// DateTimeControl_p.h).
#include "ui/controls/DateTimeControl_p.h"

#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLocale>
#include <QRegularExpression>

namespace tarvik::ui
{
namespace
{
// Counts how often the character at i repeats without a break: in "dd.MM" it gives 2 at index 0
// and 1 at index 2. The answer is at least 1, so the caller's loop moves on with each step.
int runLength(const QString& text, int i)
{
    int n = 1;
    while (i + n < text.size() && text[i + n] == text[i])
        ++n;
    return n;
}
} // namespace

// Works run by run, because the length of a run picks the form of the field. "dddd, d.M.yyy h:mm
// tt" becomes "dddd, d.M.yyyy h:mm AP": the three y grow to four, tt turns into AP, the rest
// passes through.
QString ToQtDateTimeFormat(const QString& windowsFormat)
{
    QString out;
    for (int i = 0; i < windowsFormat.size();)
    {
        const QChar c = windowsFormat[i];
        if (c == QLatin1Char('\''))
        {
            // A quoted literal stays quoted ('' is a quote in both).
            const int end = windowsFormat.indexOf(QLatin1Char('\''), i + 1);
            // Without a closing quote the rest of the text is the literal, and the quote is added
            // below: "HH 'h" becomes "HH 'h'".
            const int stop = end < 0 ? static_cast<int>(windowsFormat.size()) : end + 1;
            out += windowsFormat.mid(i, stop - i);
            if (end < 0)
                out += QLatin1Char('\'');
            i = stop;
            continue;
        }
        const int n = runLength(windowsFormat, i);
        switch (c.unicode())
        {
        case 'd':
        case 'M':
            // Four letters are the longest day or month form, so "ddddd" gives "dddd".
            out += QString(std::min(n, 4), c);
            break;
        case 'y':
            out += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case 'h':
        case 'H':
        case 'm':
        case 's':
            out += QString(std::min(n, 2), c);
            break;
        case 't':
            // One t or two give the same AM/PM mark.
            out += QStringLiteral("AP");
            break;
        case 'g':
            break; // the era: not shown
        default:
            // A letter that is no field here is quoted, or the toolkit might read it as one of its
            // own: a bare z would show milliseconds.
            if (c.isLetter())
                out += QLatin1Char('\'') + QString(n, c) + QLatin1Char('\'');
            else
                out += QString(n, c);
            break;
        }
        i += n;
    }
    return out;
}

// The order matters. The box is ticked before its signal is connected, because the handler uses
// m_edit, which does not exist yet at that point. The edit gets its format before dateTimeChanged
// is connected, so building the picker reports nothing to the parent.
DateTimeControl::DateTimeControl(WindowWidget* window, const CREATESTRUCT& cs) : ControlHost(window)
{
    const DWORD style = static_cast<DWORD>(cs.style);
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    if (style & DTS_SHOWNONE)
    {
        m_check = new QCheckBox;
        m_check->setChecked(true);
        layout->addWidget(m_check);
        QObject::connect(m_check, &QCheckBox::toggled, this,
                         [this](bool on)
                         {
                             m_edit->setEnabled(on);
                             changed();
                         });
    }
    m_edit = new QDateTimeEdit(QDateTime::currentDateTime());
    // DTS_TIMEFORMAT is made of several bits and shares one with DTS_UPDOWN, so it is compared
    // whole; a plain bit test would take an up-down date picker for a time picker.
    m_edit->setCalendarPopup(!(style & DTS_UPDOWN) && (style & DTS_TIMEFORMAT) != DTS_TIMEFORMAT);
    m_edit->setDisplayFormat(styleFormat());
    m_edit->setAlignment((style & DTS_RIGHTALIGN) ? Qt::AlignRight : Qt::AlignLeft);
    layout->addWidget(m_edit, 1);
    // SetInner makes the box the window's focus proxy; this passes the focus on to the edit, where
    // the typing goes.
    box->setFocusProxy(m_edit);
    QObject::connect(m_edit, &QDateTimeEdit::dateTimeChanged, this, [this] { changed(); });
    SetInner(box);
}

// The styles share bits, so the order of the tests counts: the century format contains the
// long-date bit and must be tested before it.
QString DateTimeControl::styleFormat() const
{
    const DWORD style = Style();
    const QLocale locale;
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT)
    {
        // The long time format without its time zone.
        QString f = locale.timeFormat(QLocale::LongFormat);
        // Takes out the zone letters with the blanks before them: "HH:mm:ss tttt" becomes
        // "HH:mm:ss".
        f.remove(QRegularExpression(QStringLiteral("\\s*t+")));
        return f.trimmed();
    }
    if ((style & DTS_SHORTDATECENTURYFORMAT) == DTS_SHORTDATECENTURYFORMAT)
    {
        QString f = locale.dateFormat(QLocale::ShortFormat);
        // A format that has four digits already must be left alone, since replacing each "yy"
        // would double "yyyy" to eight letters. "dd.MM.yy" becomes "dd.MM.yyyy".
        if (!f.contains(QStringLiteral("yyyy")))
            f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
        return f;
    }
    if (style & DTS_LONGDATEFORMAT)
        return locale.dateFormat(QLocale::LongFormat);
    return locale.dateFormat(QLocale::ShortFormat);
}

// Both the check box and the edit end here. Get fills the record and its answer becomes the flags,
// so a cleared box sends GDT_NONE with the time left at zero.
void DateTimeControl::changed()
{
    // Set and SetRange raise this flag while they touch the widgets, whose signals arrive during
    // the call.
    if (m_programmatic)
        return;
    NMDATETIMECHANGE nm = {};
    nm.nmhdr.code = DTN_DATETIMECHANGE;
    nm.dwFlags = static_cast<DWORD>(Get(&nm.st));
    NotifyParent(nm.nmhdr);
}

// The check box is asked before the pointer, so a cleared box answers GDT_NONE even when st is
// null.
LRESULT DateTimeControl::Get(SYSTEMTIME* st) const
{
    if (m_check && !m_check->isChecked())
        return GDT_NONE;
    if (!st)
        return GDT_ERROR;
    // A time picker joins the date it was given with the time shown: set to 15 March 08:30 and
    // moved by the user to 09:00, it reads 15 March 09:00.
    if (!showsDate() && m_hiddenDate.isValid())
        *st = FromQtDateTime(QDateTime(m_hiddenDate, m_edit->time()));
    else
        *st = FromQtDateTime(m_edit->dateTime());
    return GDT_VALID;
}

// Goes by the format in use and not by the style, so SetFormat can turn a date picker into a time
// picker and back.
bool DateTimeControl::showsDate() const
{
    return (m_edit->displayedSections() & QDateTimeEdit::DateSections_Mask) != 0;
}

// Returns false for a refused value or an unknown flag, and then edit and check box stay as they
// were. There is one way out, so that m_programmatic is lowered again; left raised, it would
// silence the user's later changes.
bool DateTimeControl::Set(WPARAM flag, const SYSTEMTIME* st)
{
    m_programmatic = true;
    bool ok = true;
    if (flag == GDT_NONE)
    {
        // Only a picker with the check box can show "no date".
        ok = m_check != nullptr;
        if (m_check)
            m_check->setChecked(false);
    }
    else if (flag == GDT_VALID && st)
    {
        // A value outside the range is refused rather than moved to its end.
        const QDateTime value = ToQtDateTime(*st);
        const bool bTimeOnly = !showsDate();
        // The edit of a time picker holds one date only: without a range of its own any value goes.
        ok = value.isValid() && ((bTimeOnly && m_rangeFlags == 0) ||
                                 (value >= m_edit->minimumDateTime() && value <= m_edit->maximumDateTime()));
        if (ok && bTimeOnly)
        {
            // Kept apart because only the time goes into the edit; Get puts the two together
            // again.
            m_hiddenDate = value.date();
            m_edit->setTime(value.time());
            if (m_check)
                m_check->setChecked(true);
        }
        else if (ok)
        {
            m_edit->setDateTime(value);
            if (m_check)
                m_check->setChecked(true);
        }
    }
    else
        ok = false;
    m_programmatic = false;
    return ok;
}

// An end that was not set comes back as a zeroed record, not as the toolkit's built-in limit.
LRESULT DateTimeControl::GetRange(SYSTEMTIME* range) const
{
    if (!range)
        return 0;
    range[0] = m_rangeFlags & GDTR_MIN ? FromQtDateTime(m_edit->minimumDateTime()) : SYSTEMTIME{};
    range[1] = m_rangeFlags & GDTR_MAX ? FromQtDateTime(m_edit->maximumDateTime()) : SYSTEMTIME{};
    return static_cast<LRESULT>(m_rangeFlags);
}

// Replaces the whole range: an end whose flag is missing is cleared, and flags of 0 clear both,
// which is the one case where range may be null. The toolkit may move the shown value into the new
// range; the flag keeps that from being reported.
bool DateTimeControl::SetRange(WPARAM flags, const SYSTEMTIME* range)
{
    if (!range && flags)
        return false;
    m_programmatic = true;
    if (flags & GDTR_MIN)
        m_edit->setMinimumDateTime(ToQtDateTime(range[0]));
    else
        m_edit->clearMinimumDateTime();
    if (flags & GDTR_MAX)
        m_edit->setMaximumDateTime(ToQtDateTime(range[1]));
    else
        m_edit->clearMaximumDateTime();
    m_rangeFlags = static_cast<DWORD>(flags & (GDTR_MIN | GDTR_MAX));
    m_programmatic = false;
    return true;
}

// Null goes back to the format the window style asks for.
void DateTimeControl::SetFormat(LPCTSTR format)
{
    m_edit->setDisplayFormat(format ? ToQtDateTimeFormat(QString::fromUtf8(format)) : styleFormat());
}

LRESULT DateTimeControl::OnChar(UINT ch)
{
    // Typed characters go to the field with the caret (digits, separators, A/P).
    if (ch < 0x20 || !m_edit->isEnabled())
        return 0;
    const char32_t c = ch;
    const QString text = QString::fromUcs4(&c, 1);
    // Only digits get a toolkit key code ('7' gives Key_7); for other characters the key is 0 and
    // the text alone carries them.
    const int key = ch >= '0' && ch <= '9' ? Qt::Key_0 + static_cast<int>(ch - '0') : 0;
    ReplayKeyPress(key, 0, text);
    return 0;
}

LRESULT CALLBACK DateTimeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w || !lParam)
            return FALSE;
        // The pointer is not kept here: the base constructor attaches the host to the window,
        // which owns and deletes it.
        new DateTimeControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    // Messages that come before WM_NCCREATE has made the host find none and take the default way.
    DateTimeControl* d = ControlHost::OfType<DateTimeControl>(hWnd);
    if (!d)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case DTM_GETSYSTEMTIME:
        return d->Get(reinterpret_cast<SYSTEMTIME*>(lParam));
    case DTM_SETSYSTEMTIME:
        return d->Set(wParam, reinterpret_cast<const SYSTEMTIME*>(lParam)) ? TRUE : FALSE;
    case DTM_GETRANGE:
        return d->GetRange(reinterpret_cast<SYSTEMTIME*>(lParam));
    case DTM_SETRANGE:
        return d->SetRange(wParam, reinterpret_cast<const SYSTEMTIME*>(lParam)) ? TRUE : FALSE;
    case DTM_SETFORMAT:
        d->SetFormat(reinterpret_cast<LPCTSTR>(lParam));
        return TRUE;
    case DTM_GETMONTHCAL:
    case DTM_GETMCCOLOR:
    case DTM_SETMCCOLOR:
    case DTM_GETMCFONT:
    case DTM_SETMCFONT:
        return 0;
    case WM_CHAR:
        return d->OnChar(static_cast<UINT>(wParam));
    case WM_GETDLGCODE:
        // Claims arrows and characters from the dialog; Tab is not claimed, so it still moves
        // between controls.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    {
        NMHDR hdr = {};
        hdr.code = message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS;
        d->NotifyParent(hdr);
        return 0;
    }
    default:
        return d->Default(message, wParam, lParam);
    }
}

WNDCLASS DateTimeControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DateTimeProc;
    // A system colour serves as class brush as its index plus one, so that index 0 is not mistaken
    // for no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = DATETIMEPICK_CLASS;
    return wc;
}
} // namespace tarvik::ui
