// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CATreeView, the base of the program's tree views; mouse moves, right clicks
// and background erasing keep the tree control's own handling.
#pragma once

#include "ui/CTreeView.h"

class CATreeView : public CTreeView
{
    DECLARE_DYNCREATE(CATreeView)
public:
    // Draws nothing: the tree control paints itself.
    void OnDraw(CDC* pDC) override;

protected:
    CATreeView() = default;
};
