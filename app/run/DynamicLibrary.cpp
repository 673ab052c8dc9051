/*
 * Binds the engine library at the stored path through the runner's EngineBinder and turns the
 * binder's error codes into the EDLLError exceptions; GetProc can only hand out the one entry
 * point the binder keeps.
 */
#include "DynamicLibrary.h"

#include <QFile>
#include <QLoggingCategory>

namespace kestro {

namespace {

Q_LOGGING_CATEGORY(lcLibrary, "kestro.run.library")

} // namespace

void TDynamicLibrary::SetFileName(const QString& fileName)
{
    Close();
    fileName_ = fileName;
}

void TDynamicLibrary::Open()
{
    if (IsOpen())
        return;
    const runner::BindError error = binder_.open(QFile::encodeName(fileName_).toStdString());
    if (error == runner::BindError::None)
        return;
    // Every failed bind is logged with the loader's text before its kind of failure is decided.
    qCWarning(lcLibrary, "%s: %s", qUtf8Printable(fileName_), binder_.loaderMessage().c_str());
    switch (error) {
    case runner::BindError::NotFound:
        throw EFileNotFoundError();
    case runner::BindError::LoadFailed:
        throw EInitError();
    default:
        return; // loaded, but not the engine: left closed
    }
}

TDynamicLibrary::EntryPoint TDynamicLibrary::GetProc(const QString& name) const
{
    if (!IsOpen())
        throw EDLLNotOpenError();
    if (name == QLatin1String("_IKESTRO") || name == QLatin1String("IKESTRO"))
        return binder_.entryPoint();
    return nullptr;
}

} // namespace kestro
