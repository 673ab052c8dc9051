#pragma once
// Ends the program cleanly when the system asks it to terminate (SIGTERM,
// SIGINT): the event loop quits, so windows and the project are torn down as
// on a normal exit.

class QObject;

namespace kestro {

// Installs the handlers; call once, after the application object exists.
void QuitOnTerminationSignals(QObject* parent);

} // namespace kestro
