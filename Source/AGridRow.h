// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridRow, one row of CGridCtrl: the pointers to its cells in storage order (the
// column order of the grid maps display columns onto these positions). Its length always equals
// the grid's column count. The grid owns the row and, through it, the cells; the array itself
// never deletes them.
#pragma once

#include "AGridCell.h"

#include "core/CPtrArray.h"
#include "core/CTypedPtrArray.h"

class AGridRow : public CTypedPtrArray<CPtrArray, AGridCell*>
{
};
