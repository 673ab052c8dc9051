// The expression evaluator behind every numeric entry: the input is what a
// user types into a field (as Latin-1 text, the program's code page).
//
// What must hold: an entry evaluates to a finite number or raises
// EAssignError (EMathError for arithmetic faults) with the evaluator's
// message, and nothing else; the value's text in the entry format reads back
// as a number, as the field shows and stores it.

#include "app_fuzz_support.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

#include "EntryErrors.h"
#include "Evaluator.h"
#include "FloatFormat.h"

#include <cmath>
#include <set>
#include <sstream>

namespace kestro::fuzz {

namespace {

// Entries of every kind the evaluator takes.
const char* const kEntries[] = {
    "2*(3+4)", "sqrt(2)", "-pi", "e", "$FFFFFFFF", "$7fff", "5!", "-3!", "sin-1", "2*sin(-1)", "2^3^2",
    "1e308*10", "7%3", "-7%2", "1=1", "3&0|1", "(1)", "((2))+(3)", "arctanh(0.5)", "round(2.5)", "ceil(-1.5)",
    "floor(1e9)", "1.5E3+2", "--3", "ln(0)", "log(100)", "abs-4", "frac(2.75)", "int(-2.5)", "cotan(1)",
    "sec(0)", "cosec(1)", "arccosh(2)", "arcsinh(1)", "tanh(1)", "cosh(1)", "sinh(1)", "arcsin(1)",
    "arccos(0.5)", "arctan(1)", "tan(1)", "cos(pi)", "1/0", "0^-1", "(-8)^(1/3)", " 12 . 5 ", "2(3)", "1e4932",
};

} // namespace

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds(std::begin(kEntries), std::end(kEntries));
    // The numbers of a sample project, as an engineer would type them.
    std::set<std::string> words;
    std::istringstream text(ReadWholeFile(fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-si.ks6d"));
    for (std::string word; text >> word;)
        words.insert(word);
    seeds.insert(seeds.end(), words.begin(), words.end());
    return seeds;
}

std::vector<std::string> Dictionary()
{
    return {"sqrt", "arctanh", "arccosh", "arcsinh", "cotan", "cosec", "round", "ceil", "floor", "frac",
            "int", "ln", "log", "abs", "pi", "e", "!", "$", "(", ")", "^", "%", "&", "|", "=", "--", "E+", "E-"};
}

} // namespace kestro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestro;
    using namespace kestro::fuzz;
    PrepareProgramState();
    const QString entry = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString entryPrefix = QStringLiteral("Entry could not be evaluated:\r");
    for (const bool whole : {true, false}) {
        try {
            const long double value = whole ? EvaluateExpression(entry) : EvaluateOperand(entry);
            if (!std::isfinite(value))
                Finding("a value that is not finite");
            const QString shown = FormatGeneral(value, kEntryDigits);
            const std::optional<long double> again = ParseDecimal(shown.toStdString());
            if (!again || !std::isfinite(*again))
                Finding("the entry text " + Text(shown) + " of a value does not read back");
        } catch (const EAssignError& e) {
            if (!e.message().startsWith(entryPrefix))
                Finding("a message that does not name the entry: " + Text(e.message()));
        }
    }
    (void)IsFunctionName(entry);
    return 0;
}
