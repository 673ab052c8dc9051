/*
 * Turns a 1-based column number into its letters with the spreadsheet library, which counts
 * columns from 0.
 */
#include "ColumnLetters.h"

#include <xlsxwriter.h>

namespace kestro {

QString ColumnLetters(int column)
{
    if (column < 1 || column > WorksheetColumnCount)
        return {};
    char letters[LXW_MAX_COL_NAME_LENGTH];
    lxw_col_to_name(letters, static_cast<lxw_col_t>(column - 1), 0);
    return QString::fromLatin1(letters);
}

} // namespace kestro
