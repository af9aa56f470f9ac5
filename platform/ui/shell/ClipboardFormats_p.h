// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: how clipboard formats meet the toolkit's MIME data, shared by the
// clipboard functions (WinClipboard.h) and the OLE data-transfer classes. The byte layout of each
// format is in WinClipboard.h. Registered names live here too.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <QByteArray>
#include <QMimeData>
#include <QString>

#include <vector>

namespace tarvik::ui
{
// The name of a registered format (empty for any other number).
CString RegisteredFormatName(UINT format);
// Whether the data offers the format (the text formats stand for each other).
bool MimeHasFormat(const QMimeData* data, UINT format);
// The formats the data offers, standard ones first, each once.
std::vector<UINT> MimeFormats(const QMimeData* data);
// The block bytes of a format (text with its terminating zero); empty when not offered.
QByteArray MimeFormatBytes(const QMimeData* data, UINT format);
// Puts block bytes of a format into the data.
void MimeSetFormatBytes(QMimeData* data, UINT format, const QByteArray& bytes);

// A new global block holding the bytes; NULL when out of memory.
HGLOBAL BlockFromBytes(const QByteArray& bytes);
// The bytes of a global block; false when hMem is no block.
bool BytesFromBlock(HGLOBAL hMem, QByteArray* bytes);
} // namespace tarvik::ui
