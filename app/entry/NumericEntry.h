#pragma once
// The behaviour shared by the numeric entry fields (TDataEdit, TDataCombo),
// kept free of widgets so that it reads and tests on its own: the value held
// as text, its limits, the integer rule and the exit validation with its
// messages. The widget supplies the text and the number format.

#include <QString>
#include <functional>
#include <limits>

namespace kestro {

// Messages of the exit validation, as the user sees them.
namespace entry_messages {
inline const QString kNotValidInteger = QStringLiteral("Entry must be a valid integer.");
inline const QString kNotInteger = QStringLiteral("Entry must be an integer.");
inline const QString kBelowMinimum = QStringLiteral("Entry must be greater than or equal to ");
inline const QString kAboveMaximum = QStringLiteral("Entry must be less than or equal to ");
} // namespace entry_messages

inline constexpr long double kExtendedMax = std::numeric_limits<long double>::max();

class NumericEntry {
public:
    struct TextAccess {
        std::function<QString()> get;
        std::function<void(const QString&)> set;
    };
    // How a value becomes text (the field's format) and how the text of the
    // field becomes the text the evaluator reads (a combo maps item names).
    using Formatter = std::function<QString(long double)>;
    using TextMapper = std::function<QString(const QString&)>;

    NumericEntry(TextAccess text, Formatter format, Formatter limitFormat, TextMapper mapper = {});

    // Evaluates the current text; raises the evaluator's error. Reading does
    // not apply the limits or the integer rule.
    long double Number() const;
    // Clamps into [MinVal, MaxVal] (not while loading) and writes the text;
    // a NaN (or an infinity while loading) raises EMathError.
    void SetNumber(long double value);

    long double MaxVal() const { return maxVal_; }
    long double MinVal() const { return minVal_; }
    bool IntegerOnly() const { return integerOnly_; }
    // Setting a limit reads Number, so it raises the evaluator's error while
    // the text is not a valid expression.
    void SetMaxVal(long double value);
    void SetMinVal(long double value);
    void SetIntegerOnly(bool on);

    // While loading, values are stored without clamping, in any order.
    void SetLoading(bool loading) { loading_ = loading; }
    bool Loading() const { return loading_; }

    struct Outcome {
        bool valid = false;
        QString message; // empty when valid
    };
    // The exit validation: evaluate, check the integer rule and the limits.
    // On success the text becomes the formatted value (when reformat is set);
    // below the minimum or above the maximum the value is pulled to the limit.
    Outcome Validate(bool reformat);
    bool LastValidationSucceeded() const { return valid_; }
    // Whether the text is still the one the last validation left: then its
    // outcome stands (the user has seen its message, if any).
    bool CheckedAsIs() const { return checked_ && text_.get() == checkedText_; }

private:
    Outcome Check(bool reformat);

    TextAccess text_;
    Formatter format_;
    Formatter limitFormat_;
    TextMapper mapper_;
    long double maxVal_ = kExtendedMax;
    long double minVal_ = -kExtendedMax;
    bool integerOnly_ = false;
    bool loading_ = false;
    bool valid_ = false;
    bool checked_ = false;
    QString checkedText_;
};

} // namespace kestro
