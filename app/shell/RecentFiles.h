#pragma once
// The list of recently opened project files: ten paths, the most recent
// first, empty strings for empty entries. The File menu shows the non-empty
// ones; the program keeps them in its settings.

#include <QString>
#include <array>

namespace kestro {

inline constexpr int kRecentFileCount = 10;

class TRecentFiles {
public:
    // Puts a path at the head. Nothing changes when it is already first;
    // found further down, the entries before it move down by one; otherwise
    // every entry moves down by one and the tenth is dropped. Paths compare
    // exactly (case-sensitive), as the file system does.
    void Add(const QString& path);

    // Entry i, 0-based; i outside 0..9 raises std::out_of_range.
    const QString& At(int i) const { return entries_.at(static_cast<std::size_t>(i)); }
    void Set(int i, const QString& path) { entries_.at(static_cast<std::size_t>(i)) = path; }
    // The number of non-empty entries.
    int Count() const;
    void Clear() { entries_.fill(QString()); }

private:
    std::array<QString, kRecentFileCount> entries_;
};

// The File menu's text of entry number n (1-based): the number, a blank and
// the path; a path inside the current folder is shown without that folder.
QString RecentMenuText(int number, const QString& path, const QString& currentFolder);

} // namespace kestro
