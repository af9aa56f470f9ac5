// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: MonthCalControl and MonthCalProc, the "SysMonthCal32" window class (see
// MonthCalControl_p.h).
#include "ui/controls/MonthCalControl_p.h"

#include "ui/CommCtrl.h"
#include "ui/controls/DateTimeControl_p.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QTextCharFormat>

#include <algorithm>

namespace tarvik::ui
{
namespace
{
// Shows a row or grid of consecutive months built from one QCalendarWidget each, and answers the
// calendar messages sent to its window. m_first and m_selected are the state that counts: the
// calendars are brought in line with them by showPages, and user signals flow back through
// userSelected and userPaged, which update the two and then call showPages again. m_programmatic
// tells the two directions apart. fitMonths decides how many calendars exist, and rowMoved asks
// the parent for day marks. MonthCalProc creates the control at WM_NCCREATE and turns later
// messages into calls on it.
QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

SYSTEMTIME systemTimeOf(QDate day)
{
    return FromQtDateTime(day.startOfDay());
}

// Keeps the program's own changes of the calendars from reading as the user's.
class Programmatic
{
public:
    // A counter rather than a flag, so guards may nest: the signal handlers stay quiet until the
    // outermost one is gone.
    explicit Programmatic(int& counter) : m_counter(counter) { ++m_counter; }
    ~Programmatic() { --m_counter; }
    // A copy would lower the counter a second time for a single raise and leave it below zero.
    Programmatic(const Programmatic&) = delete;
    Programmatic& operator=(const Programmatic&) = delete;

private:
    int& m_counter;
};
} // namespace

MonthCalControl::MonthCalControl(WindowWidget* window, const CREATESTRUCT& cs) : ControlHost(window)
{
    // Both style flags must be set before the first makeMonth and fitMonths below, which read
    // them.
    m_weekNumbers = (cs.style & MCS_WEEKNUMBERS) != 0;
    m_dayStateStyle = (cs.style & MCS_DAYSTATE) != 0;
    m_selected = QDate::currentDate();
    m_first = firstOfMonth(m_selected);
    m_row = new QWidget;
    auto* outer = new QVBoxLayout(m_row);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(2);
    m_grid = new QWidget(m_row);
    m_layout = new QGridLayout(m_grid);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    outer->addWidget(m_grid, 1);
    if (cs.style & (MCS_TODAYBUTTON | MCS_NONEBUTTON))
    {
        // The stretch before and after the buttons keeps them centred under the months.
        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(2, 0, 2, 2);
        bar->addStretch(1);
        if (cs.style & MCS_TODAYBUTTON)
        {
            m_todayButton = new QPushButton(QStringLiteral("Today"), m_row);
            // Without a focus policy a press on the button leaves the keyboard focus on the
            // calendar.
            m_todayButton->setFocusPolicy(Qt::NoFocus);
            QObject::connect(m_todayButton, &QPushButton::clicked, this, [this] { pickToday(); });
            bar->addWidget(m_todayButton);
        }
        if (cs.style & MCS_NONEBUTTON)
        {
            m_noneButton = new QPushButton(QStringLiteral("None"), m_row);
            m_noneButton->setFocusPolicy(Qt::NoFocus);
            QObject::connect(m_noneButton, &QPushButton::clicked, this, [this] { pickNone(); });
            bar->addWidget(m_noneButton);
        }
        bar->addStretch(1);
        outer->addLayout(bar);
    }
    // One month has to exist before SetInner and fitMonths: fitMonths, which a resize of m_row
    // also runs, measures m_months.front().
    m_months.push_back(makeMonth());
    SetInner(m_row);
    fitMonths();
}

// Returns a calendar that is not yet in m_months; the caller adds it, and showPages later gives it
// its page and selection. m_grid owns it as its Qt parent.
QCalendarWidget* MonthCalControl::makeMonth()
{
    auto* calendar = new QCalendarWidget(m_grid);
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(m_weekNumbers ? QCalendarWidget::ISOWeekNumbers
                                                    : QCalendarWidget::NoVerticalHeader);
    // The range is set before the signals are connected, so a selection moved by it is not taken
    // for the user's.
    calendar->setMinimumDate(m_minimum);
    calendar->setMaximumDate(m_maximum);
    // The place is looked up when a signal comes, because the calendar joins m_months only after
    // this method returns. A calendar already dropped from the row yields m_months.size(), which
    // userSelected and userPaged refuse.
    auto indexOf = [this, calendar]
    { return static_cast<int>(std::find(m_months.begin(), m_months.end(), calendar) - m_months.begin()); };
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, this,
                     [this, indexOf]
                     {
                         if (m_programmatic == 0)
                             userSelected(indexOf());
                     });
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, this,
                     [this, indexOf](int year, int month)
                     {
                         if (m_programmatic == 0)
                             userPaged(indexOf(), year, month);
                     });
    QObject::connect(calendar, &QCalendarWidget::activated, this,
                     [this]
                     {
                         if (m_programmatic == 0)
                             notify(MCN_SELECT);
                     });
    QObject::connect(calendar, &QCalendarWidget::clicked, this,
                     [this]
                     {
                         if (m_programmatic != 0)
                             return;
                         // The parent may destroy the window while it handles MCN_SELECT. The
                         // handle is copied first so that the test afterwards does not have to
                         // read a member of a control that may be gone.
                         const HWND hWnd = Handle();
                         notify(MCN_SELECT);
                         if (IsWindow(hWnd))
                             notify(NM_CLICK);
                     });
    calendar->show();
    return calendar;
}

bool MonthCalControl::eventFilter(QObject* watched, QEvent* event)
{
    // The base class sees the event first and its answer is passed on unchanged; refitting the
    // months does not consume the resize.
    const bool bEaten = ControlHost::eventFilter(watched, event);
    if (watched == m_row && event->type() == QEvent::Resize)
        fitMonths();
    return bEaten;
}

// Brings the number and places of the calendars in line with the fixed layout or, without one,
// with the width. It runs from the constructor, on each resize of m_row and from SetLayout, so it
// returns early when nothing would change.
void MonthCalControl::fitMonths()
{
    // At least 1, as the width is divided by it below. A row 650 wide with months of 200 takes 650
    // / 200 = 3 months; one 150 wide still shows one.
    const int nOne = std::max(1, m_months.front()->minimumSizeHint().width());
    const size_t nWanted = m_rows > 0 ? static_cast<size_t>(m_rows * m_columns)
                                      : static_cast<size_t>(std::max(1, m_row->width() / nOne));
    const int nColumns = m_rows > 0 ? m_columns : static_cast<int>(nWanted);
    // The right number of months is not enough to stop here. In the constructor the single month
    // is not in the layout yet, and going from 3 rows by 2 columns to 2 by 3 keeps six months but
    // changes their cells.
    const bool bPlaced =
        m_layout->count() == static_cast<int>(m_months.size()) && m_layout->columnCount() == nColumns;
    if (nWanted == m_months.size() && bPlaced)
        return;
    while (m_months.size() < nWanted)
        m_months.push_back(makeMonth());
    while (m_months.size() > nWanted)
    {
        // The last month goes first, so those that stay keep their index and with it their
        // distance from m_first. deleteLater keeps the calendar alive until control is back in the
        // event loop, in case one of its own signals is still being handled.
        QCalendarWidget* last = m_months.back();
        m_months.pop_back();
        m_layout->removeWidget(last);
        last->deleteLater();
    }
    for (QCalendarWidget* month : m_months)
        m_layout->removeWidget(month);
    // Fills row by row: with 3 columns, month 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
    for (size_t i = 0; i < m_months.size(); ++i)
        m_layout->addWidget(m_months[i], static_cast<int>(i) / nColumns, static_cast<int>(i) % nColumns);
    // The months take their places now, not at the layout's next turn.
    m_layout->activate();
    // New calendars still show their own default page and selection, and a different number of
    // months also changes which day states are needed.
    showPages();
    rowMoved();
}

QCalendarWidget* MonthCalControl::monthOf(QDate day) const
{
    // An invalid day equals no month here, so the result is null, as it is for a day outside the
    // row.
    for (size_t i = 0; i < m_months.size(); ++i)
        if (firstOfMonth(day) == m_first.addMonths(static_cast<int>(i)))
            return m_months[i];
    return nullptr;
}

void MonthCalControl::showPages()
{
    {
        // Setting the selection and page emits the same signals as a user's action. Without the
        // guard they would run userSelected and userPaged, which call back into this method.
        const Programmatic guard(m_programmatic);
        for (size_t i = 0; i < m_months.size(); ++i)
        {
            const QDate month = m_first.addMonths(static_cast<int>(i));
            // Selecting a date also turns the calendar to that date's month, so the page must be
            // set afterwards. With March to May shown and 10 April selected, all three select 10
            // April and then go back to their own months.
            m_months[i]->setSelectedDate(m_selected);
            m_months[i]->setCurrentPage(month.year(), month.month());
        }
    }
    // The keyboard works on the month that holds the selection.
    QCalendarWidget* holder = monthOf(m_selected);
    if (holder == nullptr)
        holder = m_months.front();
    // The focus is read before the proxy changes. It moves to the holder only if it was already
    // inside the row, so a selection set by message does not take the keyboard from another
    // control.
    QWidget* focus = QApplication::focusWidget();
    const bool bHadFocus = focus && (focus == m_row || m_row->isAncestorOf(focus));
    m_row->setFocusProxy(holder);
    if (bHadFocus && !holder->isAncestorOf(focus))
        holder->setFocus();
    applyMarks();
}

void MonthCalControl::applyMarks()
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (QCalendarWidget* calendar : m_months)
    {
        // A null date clears all date formats of the calendar, which removes marks that are no
        // longer in m_marks.
        calendar->setDateTextFormat(QDate(), QTextCharFormat());
        // Bit 0 is day 1, so a state of 5 (binary 101) marks days 1 and 3. Bits past the end of
        // the month are not looked at.
        for (const auto& [month, state] : m_marks)
            for (int day = 1; day <= month.daysInMonth(); ++day)
                if (state & (1u << (day - 1)))
                    calendar->setDateTextFormat(month.addDays(day - 1), bold);
    }
}

void MonthCalControl::rowMoved()
{
    // Nothing is asked while the window is still being created, though the constructor already
    // gets here through fitMonths.
    if (!m_dayStateStyle || !Window()->created)
        return;
    // One month more on each side of the row: for March to May that is five states, February to
    // June.
    const int nCount = static_cast<int>(m_months.size()) + 2;
    // Starts at zero, so a parent that does not fill in the array leaves the months unmarked. The
    // buffer lives only for this call; SetDayState copies the values into m_marks.
    std::vector<MONTHDAYSTATE> states(static_cast<size_t>(nCount), 0);
    NMDAYSTATE nm = {};
    nm.nmhdr.code = MCN_GETDAYSTATE;
    nm.stStart = systemTimeOf(m_first.addMonths(-1));
    nm.cDayState = nCount;
    nm.prgDayState = states.data();
    NotifyParent(nm.nmhdr);
    SetDayState(nCount, states.data());
}

void MonthCalControl::userSelected(int nMonth)
{
    // Catches the index of a calendar that is no longer in the row.
    if (nMonth < 0 || nMonth >= static_cast<int>(m_months.size()))
        return;
    m_selected = m_months[static_cast<size_t>(nMonth)]->selectedDate();
    // A day of a shown month keeps the row in place; one beyond it moves the row by as little as
    // brings its month in.
    const QDate month = firstOfMonth(m_selected);
    const int nLast = static_cast<int>(m_months.size()) - 1;
    bool bMoved = false;
    // With March to May shown, a day in February makes February the first month, while a day in
    // June makes it June - 2 = April, so that June comes last.
    if (month < m_first)
    {
        m_first = month;
        bMoved = true;
    }
    else if (month > m_first.addMonths(nLast))
    {
        m_first = month.addMonths(-nLast);
        bMoved = true;
    }
    // The other calendars have to take over the new selection even when the row stays. The parent
    // hears of it last, so a handler that asks for the selection or the months gets the new ones.
    showPages();
    if (bMoved)
        rowMoved();
    notify(MCN_SELCHANGE);
}

void MonthCalControl::userPaged(int nMonth, int year, int month)
{
    if (nMonth < 0 || nMonth >= static_cast<int>(m_months.size()))
        return;
    // A page turned by a new selection is settled by the selection's own report.
    if (m_months[static_cast<size_t>(nMonth)]->selectedDate() != m_selected)
        return;
    // The turned calendar keeps its place and the others follow: if the third one (index 2) goes
    // to August, the row starts in June. The selection stays as it is and may now lie outside the
    // row.
    m_first = QDate(year, month, 1).addMonths(-nMonth);
    showPages();
    rowMoved();
}

void MonthCalControl::pickToday()
{
    // GetToday gives the day set by MCM_SETTODAY, if there is one, so the button follows that
    // rather than the clock. If the day lies outside the range, SetCurSel refuses it and the
    // parent is told nothing.
    SYSTEMTIME today = {};
    GetToday(&today);
    const HWND hWnd = Handle();
    if (!SetCurSel(&today))
        return;
    notify(MCN_SELCHANGE);
    if (IsWindow(hWnd))
        notify(MCN_SELECT);
    if (IsWindow(hWnd))
        notify(NM_CLICK);
}

void MonthCalControl::pickNone()
{
    // The invalid date stands for no selection. It is set before the notification so that
    // MCN_SELECT carries zeroed times.
    m_selected = QDate();
    const HWND hWnd = Handle();
    notify(MCN_SELECT);
    if (IsWindow(hWnd))
        notify(NM_CLICK);
}

bool MonthCalControl::SetLayout(int nRows, int nColumns)
{
    // Zero for both returns to fitting the width; zero for just one of them is refused and the old
    // layout stays.
    if (nRows < 0 || nColumns < 0 || (nRows == 0) != (nColumns == 0))
        return false;
    m_rows = nRows;
    m_columns = nColumns;
    fitMonths();
    return true;
}

bool MonthCalControl::ButtonRect(DWORD nButton, RECT* rect) const
{
    // Any other value, or a button the style did not ask for, ends as null and gives false.
    QPushButton* button = nButton == MCS_TODAYBUTTON  ? m_todayButton
                          : nButton == MCS_NONEBUTTON ? m_noneButton
                                                      : nullptr;
    if (button == nullptr || rect == nullptr)
        return false;
    // mapTo gives the position within the window's widget; taking off the client origin turns it
    // into client coordinates.
    const QPoint topLeft = button->mapTo(Window(), QPoint(0, 0)) - Window()->ClientOrigin();
    *rect = RECT{topLeft.x(), topLeft.y(), topLeft.x() + button->width(), topLeft.y() + button->height()};
    return true;
}

void MonthCalControl::notify(UINT code)
{
    // A click is sent as a bare NMHDR, while the selection codes need the larger NMSELCHANGE.
    // Since one day at most is selected, its start and end are the same, and both are zero when
    // there is none.
    if (code == NM_CLICK)
    {
        NMHDR hdr = {};
        hdr.code = NM_CLICK;
        NotifyParent(hdr);
        return;
    }
    NMSELCHANGE nm = {};
    nm.nmhdr.code = code;
    GetCurSel(&nm.stSelStart);
    nm.stSelEnd = nm.stSelStart;
    NotifyParent(nm.nmhdr);
}

bool MonthCalControl::GetCurSel(SYSTEMTIME* st) const
{
    if (!st)
        return false;
    // The structure is cleared as well as false returned, because notify uses its content and
    // ignores the result.
    if (!m_selected.isValid())
    {
        *st = SYSTEMTIME{};
        return false;
    }
    *st = systemTimeOf(m_selected);
    return true;
}

bool MonthCalControl::SetCurSel(const SYSTEMTIME* st)
{
    if (!st)
        return false;
    // Only the date part counts, and an impossible day such as 31 April gives an invalid QDate.
    // The parent is not notified from here, as the change is the program's; pickToday sends its
    // own notifications.
    const QDate date(st->wYear, st->wMonth, st->wDay);
    // A date outside the range is refused rather than moved to its end.
    if (!date.isValid() || date < m_minimum || date > m_maximum)
        return false;
    m_selected = date;
    const bool bMoved = monthOf(date) == nullptr;
    // Unlike userSelected, this puts the new month first: from March to May, a day in June gives
    // June to August.
    if (bMoved)
        m_first = firstOfMonth(date);
    showPages();
    if (bMoved)
        rowMoved();
    return true;
}

LRESULT MonthCalControl::GetRange(SYSTEMTIME* range) const
{
    if (!range)
        return 0;
    // The caller must provide two elements. A limit that was not set comes back zeroed, not as the
    // built-in 100 or 9999 bound.
    range[0] = m_rangeFlags & GDTR_MIN ? systemTimeOf(m_minimum) : SYSTEMTIME{};
    range[1] = m_rangeFlags & GDTR_MAX ? systemTimeOf(m_maximum) : SYSTEMTIME{};
    return static_cast<LRESULT>(m_rangeFlags);
}

bool MonthCalControl::SetRange(WPARAM flags, const SYSTEMTIME* range)
{
    // A null range is accepted only with no flags, which removes both limits.
    if (!range && flags)
        return false;
    // A limit whose flag is missing goes back to its default; it does not keep the value from an
    // earlier call.
    m_minimum = (flags & GDTR_MIN) ? QDate(range[0].wYear, range[0].wMonth, range[0].wDay) : QDate(100, 1, 1);
    m_maximum =
        (flags & GDTR_MAX) ? QDate(range[1].wYear, range[1].wMonth, range[1].wDay) : QDate(9999, 12, 31);
    m_rangeFlags = static_cast<DWORD>(flags & (GDTR_MIN | GDTR_MAX));
    {
        // A calendar whose selected date falls outside the new range moves it and signals that,
        // which must not count as a user's choice.
        const Programmatic guard(m_programmatic);
        for (QCalendarWidget* calendar : m_months)
        {
            calendar->setMinimumDate(m_minimum);
            calendar->setMaximumDate(m_maximum);
        }
    }
    // No selection stays no selection. A selected day of 3 May with a minimum of 10 May becomes 10
    // May.
    if (m_selected.isValid())
        m_selected = std::clamp(m_selected, m_minimum, m_maximum);
    showPages();
    return true;
}

void MonthCalControl::SetToday(const SYSTEMTIME* st)
{
    // Null returns to the system date, which GetToday then reads afresh on each call.
    m_todaySet = st != nullptr;
    if (st)
        m_today = *st;
}

bool MonthCalControl::GetToday(SYSTEMTIME* st) const
{
    if (!st)
        return false;
    *st = m_todaySet ? m_today : systemTimeOf(QDate::currentDate());
    return true;
}

int MonthCalControl::GetMonthRange(DWORD flag, SYSTEMTIME* range) const
{
    const int nShown = static_cast<int>(m_months.size());
    // Any flag other than GMR_DAYSTATE is answered with the shown months.
    const bool bDayState = flag == GMR_DAYSTATE;
    const QDate first = bDayState ? m_first.addMonths(-1) : m_first;
    const int nCount = bDayState ? nShown + 2 : nShown;
    if (range)
    {
        range[0] = systemTimeOf(first);
        // The day before the month that follows: three months from March give 1 June less one day,
        // 31 May.
        range[1] = systemTimeOf(first.addMonths(nCount).addDays(-1));
    }
    return nCount;
}

bool MonthCalControl::SetDayState(int nCount, const MONTHDAYSTATE* states)
{
    if (nCount < 0 || (nCount > 0 && states == nullptr))
        return false;
    // The new states replace all earlier ones, so a count of 0 clears the marks. They are kept by
    // month and not by place, so a mark stays with its date when the row moves.
    m_marks.clear();
    const QDate first = m_first.addMonths(-1);
    for (int i = 0; i < nCount; ++i)
        m_marks[first.addMonths(i)] = states[i];
    applyMarks();
    return true;
}

void MonthCalControl::GetMinReqRect(RECT* rect) const
{
    if (!rect)
        return;
    const QSize size = m_months.front()->minimumSizeHint();
    int nBar = 0;
    // The buttons share one line, so the taller one sets its height. The 4 added equals the layout
    // spacing of 2 plus the line's bottom margin of 2.
    for (QPushButton* button : {m_todayButton, m_noneButton})
        if (button)
            nBar = std::max(nBar, button->sizeHint().height() + 4);
    *rect = RECT{0, 0, size.width(), size.height() + nBar};
}

bool MonthCalControl::IsMarked(QDate day) const
{
    // find rather than operator[], which would add an entry for each month asked about; a month
    // without a state counts as unmarked.
    const auto it = m_marks.find(firstOfMonth(day));
    return it != m_marks.end() && (it->second & (1u << (day.day() - 1))) != 0;
}

// Finds the cell through the table view inside QCalendarWidget, which has no public call for the
// place of a day.
bool MonthCalControl::DayRect(QDate day, RECT* rect) const
{
    QCalendarWidget* calendar = monthOf(day);
    auto* view = calendar ? calendar->findChild<QTableView*>() : nullptr;
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (model == nullptr || rect == nullptr)
        return false;
    // The day cells in reading order run from the last days of the month before through the
    // month's days 1, 2 ... : the month's day n is the n-th cell from its first 1.
    const int nFirstRow = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    // Week numbers take column 0 when shown. They have to be skipped, as week number 1 would pass
    // for the first day of the month.
    const int nFirstColumn = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    int nDay = 0;
    for (int row = nFirstRow; row < model->rowCount(); ++row)
        for (int column = nFirstColumn; column < model->columnCount(); ++column)
        {
            const QModelIndex index = model->index(row, column);
            const int nValue = model->data(index, Qt::DisplayRole).toInt();
            // For cells 30, 31, 1, 2 the first two are skipped and the 1 starts the count. From
            // there cells are counted, not compared by value, so day 1 of the next month is not
            // mistaken for this one's.
            if (nDay == 0 && nValue != 1)
                continue;
            if (++nDay != day.day())
                continue;
            const QRect cell = view->visualRect(index);
            const QPoint topLeft =
                view->viewport()->mapTo(Window(), cell.topLeft()) - Window()->ClientOrigin();
            *rect = RECT{topLeft.x(), topLeft.y(), topLeft.x() + cell.width(), topLeft.y() + cell.height()};
            return true;
        }
    return false;
}

LRESULT CALLBACK MonthCalProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w || !lParam)
            return FALSE;
        // The pointer is not kept here; later messages get the control back through
        // ControlHost::OfType.
        new MonthCalControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    MonthCalControl* m = ControlHost::OfType<MonthCalControl>(hWnd);
    // Messages that come while the window has no control, such as those before WM_NCCREATE, get
    // the default handling.
    if (!m)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case MCM_GETCURSEL:
        return m->GetCurSel(reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_SETCURSEL:
        return m->SetCurSel(reinterpret_cast<const SYSTEMTIME*>(lParam));
    case MCM_GETRANGE:
        return m->GetRange(reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_SETRANGE:
        return m->SetRange(wParam, reinterpret_cast<const SYSTEMTIME*>(lParam));
    case MCM_SETTODAY:
        m->SetToday(reinterpret_cast<const SYSTEMTIME*>(lParam));
        return 0;
    case MCM_GETTODAY:
        return m->GetToday(reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_GETMONTHRANGE:
        return m->GetMonthRange(static_cast<DWORD>(wParam), reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_SETDAYSTATE:
        return m->SetDayState(static_cast<int>(wParam), reinterpret_cast<const MONTHDAYSTATE*>(lParam));
    case MCM_GETMINREQRECT:
        if (lParam == 0)
            return FALSE;
        m->GetMinReqRect(reinterpret_cast<RECT*>(lParam));
        return TRUE;
    case MCM_GETMAXSELCOUNT:
        // The control holds a single selected day, not a range.
        return 1;
    case MCM_SETLAYOUT:
        return m->SetLayout(static_cast<int>(wParam), static_cast<int>(lParam));
    case WM_GETDLGCODE:
        // Keeps a dialog from using the arrow keys to move between controls, so they reach the
        // calendar.
        return DLGC_WANTARROWS;
    default:
        return m->Default(message, wParam, lParam);
    }
}

WNDCLASS MonthCalControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = MonthCalProc;
    // A class background given as a system colour is the colour's index plus one, so that index 0
    // differs from no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = MONTHCAL_CLASS;
    return wc;
}
} // namespace tarvik::ui
