#include "NumericEntry.h"

#include "EntryErrors.h"
#include "Evaluator.h"
#include "EvaluatorMessages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kestro {

namespace {

long double ClampToInt32(long double value)
{
    return std::clamp<long double>(value, INT32_MIN, INT32_MAX); // bounds ordered: defined
}

} // namespace

NumericEntry::NumericEntry(TextAccess text, Formatter format, Formatter limitFormat, TextMapper mapper) :
  text_(std::move(text)), format_(std::move(format)), limitFormat_(std::move(limitFormat)),
  mapper_(std::move(mapper))
{
}

long double NumericEntry::Number() const
{
    const QString text = text_.get();
    return EvaluateExpression(mapper_ ? mapper_(text) : text);
}

void NumericEntry::SetNumber(long double value)
{
    // An undefined value has no text; an infinite one is clamped to a limit
    // below (or refused while loading, when nothing clamps).
    if (std::isnan(value) || (loading_ && std::isinf(value)))
        throw EMathError(std::isnan(value) ? evaluator_messages::kDomain : evaluator_messages::kOverflow);
    if (!loading_) {
        // Maximum first, then minimum: limits left crossed by loading still
        // give a defined value.
        if (value > maxVal_)
            value = maxVal_;
        if (value < minVal_)
            value = minVal_;
    }
    text_.set(format_(value));
}

void NumericEntry::SetMaxVal(long double value)
{
    if (!loading_) {
        if (value < minVal_)
            value = minVal_;
        if (integerOnly_)
            value = ClampToInt32(value);
    }
    maxVal_ = value;
    if (!loading_ && Number() > maxVal_)
        SetNumber(maxVal_);
}

void NumericEntry::SetMinVal(long double value)
{
    if (!loading_) {
        if (value > maxVal_)
            value = maxVal_;
        if (integerOnly_)
            value = ClampToInt32(value);
    }
    minVal_ = value;
    if (!loading_ && minVal_ > Number())
        SetNumber(minVal_);
}

void NumericEntry::SetIntegerOnly(bool on)
{
    integerOnly_ = on;
    if (on && !loading_) {
        SetMaxVal(maxVal_);
        SetMinVal(minVal_);
    }
}

NumericEntry::Outcome NumericEntry::Validate(bool reformat)
{
    const Outcome outcome = Check(reformat);
    checked_ = true;
    checkedText_ = text_.get();
    return outcome;
}

NumericEntry::Outcome NumericEntry::Check(bool reformat)
{
    valid_ = false;
    long double value = 0.0L;
    try {
        value = Number();
    } catch (const EMathError& e) {
        // An arithmetic fault keeps its own message: "not a valid integer"
        // would hide that 1/0 was typed.
        return {false, e.message()};
    } catch (const EAssignError& e) {
        return {false, integerOnly_ ? entry_messages::kNotValidInteger : e.message()};
    }
    if (integerOnly_ && value != std::trunc(value))
        return {false, entry_messages::kNotInteger};
    if (value < minVal_) {
        SetNumber(minVal_);
        return {false, entry_messages::kBelowMinimum + limitFormat_(minVal_)};
    }
    if (!(value <= maxVal_)) {
        SetNumber(maxVal_);
        return {false, entry_messages::kAboveMaximum + limitFormat_(maxVal_)};
    }
    if (reformat)
        text_.set(format_(value));
    valid_ = true;
    return {true, {}};
}

} // namespace kestro
