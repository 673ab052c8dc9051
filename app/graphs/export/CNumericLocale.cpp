#include "CNumericLocale.h"

namespace kestro {

CNumericLocale::CNumericLocale()
{
    // A copy of the thread's current locale with only its numeric part replaced.
    locale_t current = duplocale(uselocale(static_cast<locale_t>(nullptr)));
    if (current == nullptr)
        return;
    c_ = newlocale(LC_NUMERIC_MASK, "C", current);
    if (c_ == nullptr) {
        freelocale(current);
        return;
    }
    previous_ = uselocale(c_);
}

CNumericLocale::~CNumericLocale()
{
    if (c_ == nullptr)
        return;
    uselocale(previous_);
    freelocale(c_);
}

} // namespace kestro
