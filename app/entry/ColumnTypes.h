#pragma once
// The typed columns of a grid table (TGridTable) and the cell handle TData.
//
// Column types and their registry keys (the keys of the column stream):
// 0 TEnumColumn (1-based index into value names), 1 TIntColumn (32-bit
// integer), 2 TFloatColumn (extended float with units and the top-depth
// flag), 3 TTableColumn (an object per row, normally a sub-table cloned from
// a template), 4 TStringColumn (text).

#include "UnitSystem.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace kestro {

class TGridTable;

// An object held by a row of a table column: normally a sub-table.
class TRowObject {
public:
    virtual ~TRowObject() = default;
};

enum class ColumnKey { Enum = 0, Int = 1, Float = 2, Table = 3, String = 4 };

class TColumn {
public:
    explicit TColumn(TGridTable* table) : table_(table) { }
    virtual ~TColumn() = default;
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    virtual ColumnKey Key() const = 0;
    // A new column of the same class for another table with this column's
    // headings, flags and settings, but no values.
    virtual std::unique_ptr<TColumn> Clone(TGridTable* table) const = 0;

    virtual int RowCount() const = 0;
    // Creates count rows at position at; DeleteRow removes one row.
    virtual void InsertRows(int at, int count) = 0;
    virtual void DeleteRow(int row) = 0;

    QStringList& Headings() { return headings_; }
    const QStringList& Headings() const { return headings_; }
    int HeadingCount() const { return static_cast<int>(headings_.size()); }
    virtual QString Heading(int i) const { return headings_.value(i); }

    // Typed access; a type the column does not hold raises EInvalidCast.
    virtual TGridTable* GetTable(int row) const;
    virtual TRowObject* GetObject(int row) const;
    virtual long double GetFloat(int row) const;
    virtual void SetFloat(int row, long double value);
    virtual int GetInteger(int row) const;
    virtual void SetInteger(int row, int value);

    // The text of a cell in the editing window, and text entry. SetText
    // raises EAssignError with the message to show; CheckText raises the same
    // error without storing anything.
    virtual QString GetText(int row) const = 0;
    virtual void SetText(int row, const QString& text) = 0;
    virtual void CheckText(int row, const QString& text) const = 0;

    virtual bool IsChanged() const { return changed_; }
    virtual void ResetChanged() { changed_ = false; }
    virtual void HideForms() { }
    virtual void ChangeUnits(UnitSystem from, UnitSystem to) { (void)from, (void)to; }

    // Cells edited through controls (drop-down lists, buttons), not text.
    virtual bool UsesControls() const { return false; }
    // Least width in the editing window, in inches.
    virtual double MinimumWidthInches() const = 0;

    int RowGroupSize() const;
    TGridTable* Table() const { return table_; }
    int Index() const; // position in its table, -1 when unattached

    bool Visible = true;
    bool Grouped = false; // a value written to one row goes to its whole row group

protected:
    void CopySettingsTo(TColumn& other) const;
    // Marks the change and runs the table's change handling for a row.
    void Notify(int row);
    void CheckRow(int row) const;
    // First and one-past-last row of the row group holding row.
    std::pair<int, int> GroupOf(int row) const;
    // Stores a value in the row, or in every row of its row group when the
    // column is grouped, and notifies each row written.
    template <class T> void StoreInRows(std::vector<T>& values, int row, const T& value);
    bool EditorOpen() const;

private:
    TGridTable* table_;
    QStringList headings_;
    bool changed_ = false;
};

class TEnumColumn : public TColumn {
public:
    using TColumn::TColumn;
    ColumnKey Key() const override { return ColumnKey::Enum; }
    std::unique_ptr<TColumn> Clone(TGridTable* table) const override;
    int RowCount() const override { return static_cast<int>(values_.size()); }
    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;
    int GetInteger(int row) const override;
    void SetInteger(int row, int value) override;
    QString GetText(int row) const override;
    void SetText(int row, const QString& text) override;
    void CheckText(int row, const QString& text) const override;
    bool UsesControls() const override { return true; }
    double MinimumWidthInches() const override { return 1.5; }

    QStringList ValueNames;

private:
    int Parse(const QString& text) const;
    void CheckRange(int value) const;
    std::vector<std::int32_t> values_;
};

class TIntColumn : public TColumn {
public:
    using TColumn::TColumn;
    ColumnKey Key() const override { return ColumnKey::Int; }
    std::unique_ptr<TColumn> Clone(TGridTable* table) const override;
    int RowCount() const override { return static_cast<int>(values_.size()); }
    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;
    int GetInteger(int row) const override;
    void SetInteger(int row, int value) override;
    QString GetText(int row) const override;
    void SetText(int row, const QString& text) override;
    void CheckText(int row, const QString& text) const override;
    double MinimumWidthInches() const override { return 0.5; }

    std::int32_t Default = 0;
    std::int32_t Minimum = INT32_MIN;
    std::int32_t Maximum = INT32_MAX;

private:
    int Parse(const QString& text) const;
    std::vector<std::int32_t> values_;
};

class TFloatColumn : public TColumn {
public:
    using TColumn::TColumn;
    ColumnKey Key() const override { return ColumnKey::Float; }
    std::unique_ptr<TColumn> Clone(TGridTable* table) const override;
    int RowCount() const override { return static_cast<int>(values_.size()); }
    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;
    QString Heading(int i) const override;
    long double GetFloat(int row) const override;
    void SetFloat(int row, long double value) override;
    QString GetText(int row) const override;
    void SetText(int row, const QString& text) override;
    void CheckText(int row, const QString& text) const override;
    void ChangeUnits(UnitSystem from, UnitSystem to) override;
    double MinimumWidthInches() const override { return 0.5; }

    // A top-depth column is followed by its bottom-depth partner: the top of
    // row r equals the bottom of row r-1.
    bool TopDepth = false;
    QString Units; // grid unit codes, e.g. "F/L2^2"
    long double Default = 0.0L;

private:
    friend class TGridTable;
    TFloatColumn* BottomPartner() const; // the next column of a top-depth column
    TFloatColumn* TopPartner() const; // the previous column when it is a top-depth column
    void Store(int row, long double value) { values_[static_cast<std::size_t>(row)] = value; }
    std::vector<long double> values_;
};

class TStringColumn : public TColumn {
public:
    using TColumn::TColumn;
    ColumnKey Key() const override { return ColumnKey::String; }
    std::unique_ptr<TColumn> Clone(TGridTable* table) const override;
    int RowCount() const override { return static_cast<int>(values_.size()); }
    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;
    QString GetText(int row) const override;
    void SetText(int row, const QString& text) override;
    void CheckText(int, const QString&) const override { }
    double MinimumWidthInches() const override { return WidthInches; }

    QString Default;
    double WidthInches = 0.0;

private:
    std::vector<QString> values_;
};

// A template reference of a table column: a position in the global list of
// tables (creation order) or an Identifier.
struct TIntWrapper {
    int Value = -1;
    bool IsIdentifier = true;
};

class TTableColumn : public TColumn {
public:
    using TColumn::TColumn;
    ColumnKey Key() const override { return ColumnKey::Table; }
    std::unique_ptr<TColumn> Clone(TGridTable* table) const override;
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;
    TGridTable* GetTable(int row) const override;
    TRowObject* GetObject(int row) const override;
    QString GetText(int) const override { return {}; }
    void SetText(int, const QString&) override { }
    void CheckText(int, const QString&) const override { }
    bool IsChanged() const override;
    void ResetChanged() override;
    void HideForms() override;
    void ChangeUnits(UnitSystem from, UnitSystem to) override;
    bool UsesControls() const override { return true; }
    double MinimumWidthInches() const override { return 2.0; }

    // One entry per value name of the table's first column when that is an
    // enumerated column, else one entry.
    std::vector<TIntWrapper> Templates;
    int ProperTemplateCount() const;
    void NormalizeTemplates();
    // The template table for a row (by its value in the first column), if any.
    TGridTable* TemplateFor(int row) const;

    // Replaces a row's object by a fresh one from the template of the row's
    // current first-column value (the previous object and its data go).
    void RebuildRow(int row);
    // Row objects from row on learn their new row number (row + 1).
    void Renumber(int fromRow);

    // The caption of a row's button: "%d: %s" with row + 1 and the caption.
    QString ButtonCaption(int row) const;
    // Shows the row's sub-table (modally when asked) or raises OnButtonClick.
    void ButtonClick(int row, bool modal);

private:
    std::unique_ptr<TRowObject> CreateRowObject(int row);
    std::vector<std::unique_ptr<TRowObject>> rows_;
};

// A cell handle: the typed operations of one cell of a column.
class TData {
public:
    TData(TColumn& column, int row) : column_(&column), row_(row) { }

    long double AsFloat() const { return column_->GetFloat(row_); }
    void SetAsFloat(long double value) { column_->SetFloat(row_, value); }
    int AsInteger() const { return column_->GetInteger(row_); }
    void SetAsInteger(int value) { column_->SetInteger(row_, value); }
    QString AsString() const { return column_->GetText(row_); }
    TGridTable* AsTable() const { return column_->GetTable(row_); }

private:
    TColumn* column_;
    int row_;
};

// Integer conversion of an evaluated cell entry: whole and within 32 bits.
bool IsInt32Whole(long double value);

} // namespace kestro
