/*
 * Stores a table's help picture and form parent in a settings object kept by the table, created on
 * the first setter call. The getters return a null image or nullptr when the table holds no such
 * object.
 */
#include "TableFormSettings.h"

#include "Table.h"

#include <QPointer>
#include <QWidget>

namespace kestro {

namespace {

struct TTableFormSettings final : TTableWindowSettings {
    QImage helpPicture;
    QPointer<QWidget> formParent;
};

const TTableFormSettings* Find(const TGridTable& table)
{
    return dynamic_cast<const TTableFormSettings*>(table.WindowSettings.get());
}

TTableFormSettings& Settings(TGridTable& table)
{
    // A settings object of any other kind that the table held is replaced here.
    if (!Find(table))
        table.WindowSettings = std::make_unique<TTableFormSettings>();
    return static_cast<TTableFormSettings&>(*table.WindowSettings);
}

} // namespace

void SetHelpPicture(TGridTable& table, const QImage& picture) { Settings(table).helpPicture = picture; }

QImage HelpPicture(const TGridTable& table)
{
    const TTableFormSettings* settings = Find(table);
    return settings ? settings->helpPicture : QImage();
}

void SetFormParent(TGridTable& table, QWidget* parent) { Settings(table).formParent = parent; }

QWidget* FormParent(const TGridTable& table)
{
    const TTableFormSettings* settings = Find(table);
    return settings ? settings->formParent.data() : nullptr;
}

} // namespace kestro
