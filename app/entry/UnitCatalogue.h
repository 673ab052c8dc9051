#pragma once
// The unit catalogue: categories of units (length, time, force, temperature,
// angle, computer bits) with the factor of each unit to its category's base
// unit. Built once at program start and available to the components; no
// dialog of the program converts through it yet.

#include <QString>
#include <memory>
#include <vector>

namespace kestro {

class TUnit {
public:
    TUnit(QString symbol, QString name, long double factor) :
      Symbol(std::move(symbol)), Name(std::move(name)), Factor(factor)
    {
    }

    QString Symbol;
    QString Name;
    long double Factor; // value of one of this unit in base units
    bool Flag1 = true; // the two flags every unit carries; unused so far
    bool Flag2 = false;
};

class TCategory {
public:
    explicit TCategory(QString name) : Name(std::move(name)) { }

    // Adds a unit; the first unit added becomes the base. A symbol that the
    // category already holds raises eNameError.
    void AddUnit(const QString& symbol, const QString& name, long double factor);
    // Removes a unit; the stored indices keep pointing at the same units.
    void DeleteUnit(int index);
    // Makes unit b the base: every factor is divided by b's, b's becomes 1.
    void SetBaseUnit(int index);

    const TUnit& Unit(int index) const { return *units_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(units_.size()); }
    int BaseUnit() const { return base_; } // -1 after the base unit was deleted
    int FromUnit() const { return from_; }
    int ToUnit() const { return to_; }

    QString Name;
    long double Value = 1.0L;

private:
    std::vector<std::unique_ptr<TUnit>> units_;
    int base_ = -1;
    int from_ = -1; // two more indices, kept equal to the base at start
    int to_ = -1;
};

class TCategories {
public:
    // Adds a category; a name that already exists raises eNameError.
    TCategory& AddCategory(const QString& name);
    // An index outside 0..count-1 raises eNameError.
    TCategory& Category(int index);
    const TCategory& Category(int index) const;
    int Count() const { return static_cast<int>(categories_.size()); }

private:
    std::vector<std::unique_ptr<TCategory>> categories_;
};

// The program's catalogue, built on first use.
const TCategories& UnitCatalogue();

// Builds a fresh catalogue with the program's contents.
std::unique_ptr<TCategories> BuildUnitCatalogue();

} // namespace kestro
