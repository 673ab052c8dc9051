/*
 * Categories own their units through unique_ptr, and the catalogue owns its categories the same
 * way, so a reference from AddCategory or Unit stays valid while more are added. Each category
 * keeps three indices into its unit list (base, from, to). AddUnit sets all three on the first
 * unit, SetBaseUnit rescales the factors to a new base, and DeleteUnit renumbers the indices after
 * an erase. BuildUnitCatalogue fills the categories by adding units, choosing a base and deleting
 * placeholders, in that order, and UnitCatalogue builds this once and shares it read-only.
 */
#include "UnitCatalogue.h"

#include "EntryErrors.h"

namespace kestro {

void TCategory::AddUnit(const QString& symbol, const QString& name, long double factor)
{
    // Only symbols must be unique; names may repeat, as the time category's placeholder and its s
    // unit are both named seconds.
    for (const auto& u : units_)
        if (u->Symbol == symbol)
            throw eNameError(symbol + QStringLiteral(" already exists. A unit's symbol must be unique."));
    units_.push_back(std::make_unique<TUnit>(symbol, name, factor));
    // Later additions leave the indices alone, so the first unit stays the base until SetBaseUnit
    // changes it.
    if (units_.size() == 1)
        base_ = from_ = to_ = 0;
}

void TCategory::DeleteUnit(int index)
{
    if (index < 0 || index >= Count())
        throw eNameError(QString::number(index) + QStringLiteral(" Out of Range 0-") +
                         QString::number(Count()));
    // Taken before the erase, while Count still includes the removed unit.
    const bool wasLast = index == Count() - 1;
    units_.erase(units_.begin() + index);
    // For the removed index, the base becomes -1, while from and to move to the unit that took its
    // place, or to the new last unit when the removed one was last. Example: three units with to_
    // at 2; deleting 2 leaves Count 2 and to_ 1. Emptying the category leaves from and to at -1.
    const auto follow = [&](int& stored, bool isBase) {
        if (stored > index)
            --stored;
        else if (stored == index)
            stored = isBase ? -1 : (wasLast ? Count() - 1 : stored);
    };
    follow(base_, true);
    follow(from_, false);
    follow(to_, false);
}

void TCategory::SetBaseUnit(int index)
{
    // Unit uses at(), so a bad index throws std::out_of_range before any factor changes. Example:
    // rebasing length on km (1000) would turn mm's 0.001 into 0.000001.
    const long double baseFactor = Unit(index).Factor;
    for (int i = 0; i < Count(); ++i)
        if (i != index)
            units_[static_cast<std::size_t>(i)]->Factor /= baseFactor;
    // Set directly rather than divided by itself, so the base factor is exactly 1.
    units_[static_cast<std::size_t>(index)]->Factor = 1.0L;
    base_ = index;
}

TCategory& TCategories::AddCategory(const QString& name)
{
    for (const auto& c : categories_)
        if (c->Name == name)
            throw eNameError(name + QStringLiteral(" already exists."));
    categories_.push_back(std::make_unique<TCategory>(name));
    return *categories_.back();
}

TCategory& TCategories::Category(int index)
{
    if (index < 0 || index >= Count())
        throw eNameError(QString::number(index) + QStringLiteral(" Out of Range 0-") +
                         QString::number(Count()));
    return *categories_[static_cast<std::size_t>(index)];
}

const TCategory& TCategories::Category(int index) const
{
    // Reuses the range check of the non-const overload, which only reads the list.
    return const_cast<TCategories*>(this)->Category(index);
}

std::unique_ptr<TCategories> BuildUnitCatalogue()
{
    auto all = std::make_unique<TCategories>();

    TCategory& length = all->AddCategory(QStringLiteral("Length"));
    length.AddUnit("mm", "millimeters", 0.001L);
    length.AddUnit("cm", "centimeters", 0.01L);
    length.AddUnit("m", "meters", 1.0L);
    length.AddUnit("km", "kilometers", 1000.0L);
    length.AddUnit("in", "inches", 0.0254L);
    length.AddUnit("ft", "feet", 0.3048L);
    length.AddUnit("yd", "yards", 0.9144L);
    length.AddUnit("f", "fathoms", 1.8288L);
    length.AddUnit("mi", "miles, statute", 1609.344L);
    length.AddUnit("nmi", "nautical miles, U.S.", 1852.0L);
    length.AddUnit("league", "leagues, statute", 4828.032L);
    length.AddUnit("au", "astronomical units", 1.4959789E11L);
    // m already has factor 1, so the listed factors stay as they are and only the base index moves
    // to 2.
    length.SetBaseUnit(2);

    // Time and angle start with a placeholder unit so that the real base can
    // be chosen among the listed units; the placeholder goes afterwards.
    TCategory& time = all->AddCategory(QStringLiteral("Time"));
    time.AddUnit("PH s", "seconds", 1.0L);
    time.AddUnit("ns", "nanoseconds", 1E-9L);
    time.AddUnit("ms", "milliseconds", 0.001L);
    time.AddUnit("s", "seconds", 1.0L);
    time.AddUnit("mn", "minutes", 60.0L);
    time.AddUnit("hr", "hours", 3600.0L);
    time.AddUnit("day", "days", 86400.0L);
    time.AddUnit("wk", "weeks", 604800.0L);
    time.AddUnit("mth", "months", 2629800.0L);
    time.AddUnit("yr", "years", 31557600.0L);
    time.AddUnit("dec", "decades", 315576000.0L);
    time.AddUnit("cen", "centuries", 3155760000.0L);
    time.AddUnit("mnm", "millenia", 31557600000.0L);
    time.AddUnit("eon", "eons", 3.15576E16L);
    time.SetBaseUnit(3);
    // The base shifts from 3 to 2, still s, while from and to, which were 0, stay 0 and now point
    // at ns.
    time.DeleteUnit(0);

    // No SetBaseUnit here: N, the first unit added, stays the base.
    TCategory& force = all->AddCategory(QStringLiteral("Force"));
    force.AddUnit("N", "newtons", 1.0L);
    force.AddUnit("kN", "kilonewtons", 1000.0L);
    force.AddUnit("amu", "atomic mass units", 1.6284334591E-26L);
    force.AddUnit("mg", "milligrams", 9.80665E-6L);
    force.AddUnit("g", "grams force", 0.00980665L);
    force.AddUnit("kg", "kilograms force", 9.80665L);
    force.AddUnit("tn", "metric tons", 9806.65L);
    force.AddUnit("oz", "ounces force", 0.27801670371L);
    force.AddUnit("lb", "pounds force", 4.44826725937L);
    force.AddUnit("kip", "kilopounds", 4448.26725937L);
    force.AddUnit("ton", "U.S. Tons force, short", 8896.53451873L);

    // Temperatures are not proportional; the catalogue only names them.
    TCategory& temperature = all->AddCategory(QStringLiteral("Temperature"));
    temperature.AddUnit("C", "Celsius", 1.0L);
    temperature.AddUnit("F", "Fahrenheit", 1.0L);
    temperature.AddUnit("K", "Kelvin", 1.0L);
    temperature.AddUnit("R", "Rankine", 1.0L);

    TCategory& angle = all->AddCategory(QStringLiteral("Angle"));
    angle.AddUnit("PH rev", "place holder", 1.0L);
    angle.AddUnit("rad", "radians", 57.2957795131L);
    angle.AddUnit("sec", "seconds", 1.0L / 3600.0L);
    angle.AddUnit("min", "minutes", 1.0L / 60.0L);
    angle.AddUnit("gr", "grades", 0.9L);
    angle.AddUnit("deg", "degrees", 1.0L);
    angle.AddUnit("quad", "quadrants", 90.0L);
    angle.AddUnit("rev", "revolutions", 360.0L);
    angle.SetBaseUnit(5);
    // As with time, the base shifts from 5 to 4, still deg, and from and to now point at rad.
    angle.DeleteUnit(0);

    TCategory& bits = all->AddCategory(QStringLiteral("Computer Bits"));
    bits.AddUnit("b", "bits", 0.125L);
    bits.AddUnit("Kb", "kilobits", 128.0L);
    bits.AddUnit("Mb", "megabits", 131072.0L);
    bits.AddUnit("Gb", "gigabits", 134217728.0L);
    bits.AddUnit("Tb", "terabits", 137438953472.0L);
    bits.AddUnit("B", "bytes", 1.0L);
    bits.AddUnit("KB", "kilobytes", 1024.0L);
    bits.AddUnit("MB", "megabytes", 1048576.0L);
    bits.AddUnit("GB", "gigabytes", 1073741824.0L);
    bits.AddUnit("TB", "terabytes", 1099511627776.0L);
    // B at index 5 has factor 1, so the listed factors stay in bytes, such as 0.125 for b.
    bits.SetBaseUnit(5);

    return all;
}

const TCategories& UnitCatalogue()
{
    // A function-local static is initialized once, on the first call, even when several threads
    // make that call at once.
    static const std::unique_ptr<TCategories> catalogue = BuildUnitCatalogue();
    return *catalogue;
}

} // namespace kestro
