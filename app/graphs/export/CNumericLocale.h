#pragma once
// Holds the C numeric conventions ("." as decimal separator) on the calling
// thread while it lives. The spreadsheet library formats numbers with the C
// library's printf, which follows the numeric locale: a user locale with a
// decimal comma would write "1,5" into the workbook's XML, which no
// spreadsheet program reads as a number. The thread's own locale is changed
// (uselocale), not the process's, and the former one is back afterwards.

#include <locale.h>

namespace kestro {

class CNumericLocale {
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t c_ = nullptr; // null when no locale object could be made: nothing changed
    locale_t previous_ = nullptr;
};

} // namespace kestro
