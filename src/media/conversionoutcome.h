// How the end of an encoder run is judged.
#pragma once

#include <QProcess>

namespace conversionoutcome {

// True when the run counts as a successful conversion.
bool succeeded(int exitCode, QProcess::ExitStatus exitStatus);

} // namespace conversionoutcome
