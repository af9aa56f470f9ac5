// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: the edit contexts that CCrystalTextBuffer hands its views with every text change.
// A view passes its caret, selection and saved positions through AdjustPoint so that they keep
// pointing at the same text. Positions are (x = character index in bytes, y = line index).
// No window code.
#pragma once

#include "core/CPoint.h"

class EditContext
{
public:
    EditContext(const CPoint& ptStart, const CPoint& ptEnd) : m_ptStart(ptStart), m_ptEnd(ptEnd) {}
    virtual ~EditContext() = default;

    // Moves the position, in place, to where the same text stands after the change.
    virtual void AdjustPoint(CPoint& pt) const = 0;

    CPoint m_ptStart; // start of the affected text
    CPoint m_ptEnd;   // insertion: just behind the new text; removal: end of the removed range
};

// An insertion: start is where the text went in, end the position just behind it. A position
// exactly at start stays; one behind it on the same line moves with the text that follows.
class InsertContext : public EditContext
{
public:
    using EditContext::EditContext;
    void AdjustPoint(CPoint& pt) const override;
};

// A removal: start and end of the removed range, in the coordinates before the removal.
// Positions inside the range collapse to start; those behind it move up and left.
class DeleteContext : public EditContext
{
public:
    using EditContext::EditContext;
    void AdjustPoint(CPoint& pt) const override;
};
