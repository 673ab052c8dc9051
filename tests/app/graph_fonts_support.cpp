/*
 * Registers the Liberation Serif regular and bold files from the folder KESTRO_LIBERATION_FONTS
 * names with Qt's font database, then substitutes the family of the last file loaded for the graph
 * font family.
 */
#include "graph_fonts_support.h"

#include "GraphFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <cstdio>

namespace kestro::testing {

bool UseLiberationFonts()
{
    // The static lambda runs once per process, so a failure is cached and never retried.
    static const bool loaded = [] {
        const QString folder = QStringLiteral(KESTRO_LIBERATION_FONTS);
        QString family;
        for (const char* file : {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(folder + u'/' + QLatin1String(file));
            if (id < 0) {
                std::fprintf(stderr, "cannot load %s from %s (install fonts-liberation)\n", file,
                             qPrintable(folder));
                return false;
            }
            family = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        QFont::insertSubstitution(kGraphFontFamily, family);
        return true;
    }();
    return loaded;
}

} // namespace kestro::testing
