/*
 * Writes a sweep's variant projects and its plan file into the sweep folder, and reads back the
 * plan and the run statuses. WriteSweepVariants reloads the base project for every variant,
 * applies the variant and saves it through a writer that skips the disk flush, collecting one plan
 * line each. The plan file is written only after every variant has been saved. ReadSweepPlan
 * parses the TAB-separated plan strictly, and ReadSweepStatuses parses the statuses leniently.
 */
#include "SweepFolder.h"

#include "EntryErrors.h"
#include "Project.h"
#include "ProjectFiles.h"
#include "ProjectNames.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTextStream>

namespace kestro {

namespace {

QString Optional(const std::optional<double>& value)
{
    // Seventeen significant digits let ReadOptional get the same double back; an unswept value
    // becomes an empty field.
    return value ? QString::number(*value, 'g', 17) : QString();
}

std::optional<double> ReadOptional(const QString& field, bool& ok)
{
    if (field.isEmpty())
        return std::nullopt;
    bool number = false;
    const double value = field.toDouble(&number);
    // ok only ever goes from true to false, so one bad field in a line fails the whole line.
    ok = ok && number;
    return value;
}

// The variants live in the sweep's private folder, which is thrown away at
// the end: they need not reach the disk before the next is written, as a
// user's project must (a flush of each of a hundred files would take most of
// a sweep's time).
void WriteScratchFiles(const std::vector<FileImage>& files)
{
    for (const FileImage& image : files) {
        QFile file(image.Path);
        // An open failure, a short write or a failed flush throws EInOutError with Qt's reason,
        // which WriteSweepVariants catches.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(image.Bytes) != image.Bytes.size() ||
            !file.flush())
            throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(image.Path, file.errorString()));
    }
}

} // namespace

QString WriteSweepVariants(const QString& baseProject, const std::vector<SweepVariant>& plan,
                           const QString& folder)
{
    TProject project;
    // SaveToFile now hands its files to WriteScratchFiles, so a write failure arrives as the
    // exception caught below.
    project.SetFilesWriter(WriteScratchFiles);
    const QString base = QFileInfo(baseProject).absoluteFilePath();
    QByteArray planText;
    for (const SweepVariant& variant : plan) {
        // Each variant from the file as read: no change of one reaches the next.
        if (!project.LoadFromFile(base, LayoutOfFile(base)) || project.MustSaveAs())
            return QStringLiteral("the project %1 cannot be read whole").arg(QDir::toNativeSeparators(base));
        const bool english = project.Data().UnitSystem == UnitSystem::English;
        // The unit header is taken once, from the first load; every load reads the same file.
        if (planText.isEmpty())
            planText = "units\t" + QByteArray::number(english ? 1 : 2) + "\n";
        const QString refusal = ApplyVariant(project, variant);
        // Variants saved before a refusal stay in the folder, but no plan file is written.
        if (!refusal.isEmpty())
            return refusal;
        project.SetDataFileName(QDir(folder).filePath(variant.fileName));
        try {
            project.SaveToFile();
        } catch (const std::exception& e) {
            return QStringLiteral("the variant %1 cannot be written: %2").arg(variant.fileName, e.what());
        }
        // Example line: variant 3 with OD 18 and no length swept is "3", "18", an empty field, "OD
        // 18 in" and "variant-0003.ks6d", joined by TABs.
        planText += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                        .arg(variant.number)
                        .arg(Optional(variant.outerDiameter), Optional(variant.totalLength),
                             VariantLabel(variant, english), variant.fileName)
                        .toUtf8();
    }
    try {
        // With an empty plan nothing is appended, so the file stays empty and ReadSweepPlan later
        // returns nothing for it.
        WriteScratchFiles({{QDir(folder).filePath(kSweepPlanFile), planText}});
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
    return {};
}

std::optional<std::vector<SweepVariant>> ReadSweepPlan(const QString& folder, bool* english)
{
    QFile file(QDir(folder).filePath(kSweepPlanFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty() || !lines.front().startsWith(QStringLiteral("units\t")))
        return std::nullopt;
    if (english)
        *english = lines.front().section(QLatin1Char('\t'), 1) == QStringLiteral("1");
    std::vector<SweepVariant> plan;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char('\t'));
        if (f.size() != 5)
            return std::nullopt;
        bool ok = true;
        SweepVariant v;
        v.number = f[0].toInt(&ok);
        v.outerDiameter = ReadOptional(f[1], ok);
        v.totalLength = ReadOptional(f[2], ok);
        v.fileName = f[4];
        // A name containing "/" is refused, so each variant's file lies directly in the folder.
        if (!ok || v.fileName.isEmpty() || v.fileName.contains(QLatin1Char('/')))
            return std::nullopt;
        plan.push_back(v);
    }
    return plan;
}

std::map<int, SweepRun> ReadSweepStatuses(const QString& folder)
{
    std::map<int, SweepRun> runs;
    QFile file(QDir(folder).filePath(kSweepStatusFile));
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        bool numberOk = false, statusOk = false;
        const int number = f.value(0).toInt(&numberOk);
        const int status = f.value(1).toInt(&statusOk);
        if (numberOk && statusOk)
            runs[number] = {status, f.mid(2).join(QLatin1Char(' '))};
    }
    return runs;
}

} // namespace kestro
