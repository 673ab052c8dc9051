#include "RecentFiles.h"

#include <QDir>
#include <algorithm>

namespace kestro {

void TRecentFiles::Add(const QString& path)
{
    const auto found = std::find(entries_.begin(), entries_.end(), path);
    // Found: the entries before it move down over it. Not found: all of them
    // move down and the last falls off.
    const auto end = found == entries_.end() ? entries_.end() - 1 : found;
    std::move_backward(entries_.begin(), end, end + 1);
    entries_.front() = path;
}

int TRecentFiles::Count() const
{
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const QString& e) { return !e.isEmpty(); }));
}

QString RecentMenuText(int number, const QString& path, const QString& currentFolder)
{
    QString folder = QDir::cleanPath(currentFolder);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QString shown = path.startsWith(folder) ? path.mid(folder.size()) : path;
    return QString::number(number) + u' ' + shown;
}

} // namespace kestro
