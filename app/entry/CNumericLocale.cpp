/*
 * Saves the current numeric locale on construction, switches to "C" and restores the saved one on
 * destruction.
 */
#include "CNumericLocale.h"

#include <clocale>

namespace kestro {

CNumericLocale::CNumericLocale()
{
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    previous_ = current != nullptr ? current : "C";
    std::setlocale(LC_NUMERIC, "C");
}

CNumericLocale::~CNumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }

} // namespace kestro
