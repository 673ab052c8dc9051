// The workbook as another spreadsheet program reads it: LibreOffice (without
// its window) opens the written .xlsx file and converts every sheet to CSV
// and the whole workbook to PDF. The CSV files give the values LibreOffice
// read from the cells; the PDF shows it could lay out the chart sheets.
//
// LibreOffice is large and not installed by tools/install-deps.sh;
// tools/install-libreoffice.sh installs it. Without it the tests are skipped
// and say why.

#include "GraphWorkbook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace kestro {
namespace {

class LibreOfficeRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice_.isEmpty())
            GTEST_SKIP()
                << "LibreOffice (soffice) is not installed; tools/install-libreoffice.sh installs it";

        // Load Distribution: three curves of forty points, x = 100·c + 0.5·j,
        // y = 2.5·j; then a graph with nothing to plot.
        graph_.Caption = QStringLiteral("Load Distribution");
        graph_.XCaption = QStringLiteral("Axial Load");
        graph_.XUnits = QStringLiteral("F1");
        graph_.YCaption = QStringLiteral("Depth");
        graph_.YUnits = QStringLiteral("L2");
        graph_.SetCurveCount(3);
        graph_.SetPointCount(40);
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 40; ++j)
                graph_.Point(c, j) = {100.0L * (c + 1) + 0.5L * j, 2.5L * j};
        empty_.Caption = QStringLiteral("Tip Resistance vs Depth");

        book_ = folder_.filePath(QStringLiteral("book.xlsx"));
        const WorkbookOutcome outcome = WriteGraphWorkbook(book_, {&graph_, &empty_});
        ASSERT_TRUE(outcome.Written) << outcome.Error.toStdString();
    }

    // Runs soffice --convert-to with a profile of its own in the test folder,
    // so no user profile is read or changed.
    void Convert(const QString& filter)
    {
        QProcess soffice;
        soffice.setWorkingDirectory(folder_.path());
        soffice.start(soffice_,
                      {QStringLiteral("-env:UserInstallation=") +
                           QUrl::fromLocalFile(folder_.filePath(QStringLiteral("profile"))).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                       QStringLiteral("--outdir"), folder_.filePath(QStringLiteral("out")), book_});
        ASSERT_TRUE(soffice.waitForFinished(240000)) << "soffice did not finish";
        ASSERT_EQ(soffice.exitCode(), 0) << soffice.readAllStandardError().toStdString();
    }

    QByteArray Output(const QString& name) const
    {
        QFile file(folder_.filePath(QStringLiteral("out/") + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The rows of a CSV file LibreOffice wrote (fields split at commas; the
    // texts here hold none).
    std::vector<QStringList> Rows(const QString& name) const
    {
        std::vector<QStringList> rows;
        for (const QByteArray& line : Output(name).split('\n')) {
            QString text = QString::fromUtf8(line);
            if (text.endsWith(u'\r'))
                text.chop(1);
            QStringList fields = text.split(u',');
            for (QString& field : fields)
                if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
                    field = field.mid(1, field.size() - 2);
            rows.push_back(fields);
        }
        return rows;
    }

    QString soffice_;
    QTemporaryDir folder_;
    QString book_;
    TGraphPlot graph_;
    TGraphPlot empty_;
};

TEST_F(LibreOfficeRoundTrip, EverySheetReadsBackWithItsValues)
{
    // Comma separated, double quotes, UTF-8 (76), from line 1; the last token
    // -1 writes every sheet to its own file, book-<sheet>.csv.
    Convert(QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"));

    const auto legend = Rows(QStringLiteral("book-Legend.csv"));
    ASSERT_GE(legend.size(), 4u);
    EXPECT_EQ(legend[2].mid(1, 5),
              QStringList({QStringLiteral("1"), QStringLiteral("Load Distribution"), QStringLiteral("Page_1"),
                           QStringLiteral("Plot_1"), QStringLiteral("Complete")}));
    EXPECT_EQ(legend[3].mid(1, 5),
              QStringList({QStringLiteral("2"), QStringLiteral("Tip Resistance vs Depth"),
                           QStringLiteral("Page_2"), QString(), QStringLiteral("Complete")}));

    const auto page = Rows(QStringLiteral("book-Page_1.csv"));
    ASSERT_GE(page.size(), 45u);
    EXPECT_EQ(page[0].value(0), QStringLiteral("Load Distribution"));
    EXPECT_EQ(page[1].value(1), QStringLiteral("Axial Load (kips)"));
    EXPECT_EQ(page[2].value(1), QStringLiteral("Depth (ft)"));
    EXPECT_EQ(page[0].value(6), QStringLiteral("Go to Legend Page"));
    for (int row = 6; row <= 45; ++row)
        for (int column = 0; column < 6; ++column) {
            const int curve = column / 2 + 1, point = row - 6;
            const double expected = column % 2 == 0 ? 100.0 * curve + 0.5 * point : 2.5 * point;
            bool isNumber = false;
            const double read = page[static_cast<std::size_t>(row - 1)].value(column).toDouble(&isNumber);
            EXPECT_TRUE(isNumber) << "row " << row << " column " << column + 1;
            EXPECT_NEAR(read, expected, 1e-9) << "row " << row << " column " << column + 1;
        }

    const auto empty = Rows(QStringLiteral("book-Page_2.csv"));
    ASSERT_FALSE(empty.empty());
    EXPECT_EQ(empty[0].value(0), QStringLiteral("Tip Resistance vs Depth"));
}

TEST_F(LibreOfficeRoundTrip, TheWorkbookPrintsToPdf)
{
    Convert(QStringLiteral("pdf"));
    const QByteArray pdf = Output(QStringLiteral("book.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << "no PDF written";
    // Legend, two data sheets and one chart: a page each at least.
    EXPECT_GE(pdf.count("/Type/Page\n") + pdf.count("/Type /Page\n") + pdf.count("/Type/Page/"), 4)
        << pdf.size() << " bytes";
}

} // namespace
} // namespace kestro
