#pragma once
// Holds the process's numeric locale at "C" for the lifetime of the object:
// a user locale with a decimal comma (set by Qt at start) must not reach the
// number input and output of the C library's printf and scanf: the engine
// runs inside the program's process, and the spreadsheet library writes the
// workbook's numbers with printf. The previous locale is put back at the end
// of the scope.

#include <string>

namespace kestro {

class CNumericLocale {
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    std::string previous_;
};

} // namespace kestro
