// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the icon and cursor handle table (see IconData_p.h).
#include "ui/resource/IconData_p.h"

#include <QPixmap>

#include <mutex>
#include <unordered_map>

namespace
{
// Keeps a process-wide map from handles to shared icon data, guarded by one mutex. registerIcon
// enters the data under its own address, find hands out a shared_ptr that keeps the data alive
// even if destroy removes the entry meanwhile, and destroy leaves shared icons in place. The table
// is never deleted, so it can still be used while static objects are destroyed.
struct IconTable
{
    std::mutex lock;
    std::unordered_map<HICON, std::shared_ptr<IconData>> live;
};

IconTable& table()
{
    static IconTable* t = new IconTable;
    return *t;
}
} // namespace

QCursor IconData::toCursor() const
{
    if (shape >= 0)
        return QCursor(static_cast<Qt::CursorShape>(shape));
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

HICON IconData::registerIcon(std::shared_ptr<IconData> data)
{
    if (!data)
        return nullptr;
    // Taken before the move below, which leaves data empty.
    HICON h = data->handle();
    IconTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    t.live[h] = std::move(data);
    return h;
}

std::shared_ptr<IconData> IconData::find(HICON handle)
{
    if (!handle)
        return nullptr;
    IconTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.live.find(handle);
    return it == t.live.end() ? nullptr : it->second;
}

BOOL IconData::destroy(HICON handle)
{
    // Declared before the guard so that it is destroyed after it: if this was the last reference,
    // the image is freed once the mutex is released.
    std::shared_ptr<IconData> doomed;
    IconTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.live.find(handle);
    if (it == t.live.end())
        return FALSE;
    if (it->second->shared)
        return TRUE;
    doomed = std::move(it->second);
    t.live.erase(it);
    return TRUE;
}
