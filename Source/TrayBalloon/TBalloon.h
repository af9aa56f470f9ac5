// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: TBalloon, the notice balloon: a small top-most popup without a title that
// slides up at the lower right corner of the desktop's work area, shows a centred text on a
// green gradient, stays for its life time and slides down again. AUtil::ShowNotice and the
// script-template bar use it. User-interface thread.
#pragma once

#include "TrayBalloon/TGradient.h"

#include "core/CRect.h"
#include "core/CString.h"
#include "ui/CWnd.h"

class TBalloon : public CWnd
{
public:
    // Made with new and handed over: a balloon with a life time deletes itself once it has slid
    // down; one without (life time 0) stays until its owner deletes it, which removes the window.
    TBalloon(int width, int height);
    ~TBalloon() override;

    void SetText(CString text) { m_text = text; }
    // Seconds from Show until the balloon sinks; 0 keeps it up.
    void SetLifeTime(int seconds) { m_lifeTime = seconds * 1000; }
    // Creates the window and starts it rising (timer 16, every 20 ms): 5 pixels a tick. Each
    // balloon on screen shifts the next one 10 pixels further left. Returns the creation's result.
    BOOL Show();

    // Balloons on screen in this process.
    static int GetCount();

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT nIDEvent);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CRect m_rect;     // current window rectangle, screen coordinates
    CRect m_workArea; // the desktop's work area when the balloon was made
    int m_width;      // full size
    int m_height;
    int m_elapsed = 0;     // milliseconds since Show
    int m_lifeTime = 3000; // milliseconds; 0 means no end
    bool m_rising = true;
    bool m_counted = false;    // counted among the balloons on screen
    bool m_destroying = false; // the destructor runs: PostNcDestroy must not delete again
    CString m_text;
    TGradient m_gradient;
};
