/*
 * Keeps the live tables in creation order, for lookup by identifier or by position, and hands out
 * identifiers from a counter.
 */
#include "TableRegistry.h"

#include "Table.h"

#include <algorithm>

namespace kestro {

TGridTable* TTableRegistry::FindByIdentifier(int identifier) const
{
    for (TGridTable* t : tables_)
        if (t->Identifier() == identifier)
            return t;
    return nullptr;
}

TGridTable* TTableRegistry::AtPosition(int position) const
{
    return position >= 0 && position < static_cast<int>(tables_.size())
        ? tables_[static_cast<std::size_t>(position)]
        : nullptr;
}

int TTableRegistry::Join(TGridTable* table)
{
    // The counter skips values a live table already holds, which SetIdentifier can give out: with
    // a table moved to 3 and the counter at 2, the next table gets 4.
    do
        ++counter_;
    while (FindByIdentifier(counter_));
    tables_.push_back(table);
    return counter_;
}

void TTableRegistry::Leave(const TGridTable* table)
{
    tables_.erase(std::remove(tables_.begin(), tables_.end(), table), tables_.end());
}

void TTableRegistry::Reset()
{
    tables_.clear();
    counter_ = 0;
    windowFactory_ = nullptr;
}

TTableRegistry& TableRegistry()
{
    static TTableRegistry registry;
    return registry;
}

} // namespace kestro
