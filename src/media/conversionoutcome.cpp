/*
 * Counts a run as successful only on a normal exit with code 0.
 */
#include "conversionoutcome.h"

namespace conversionoutcome {

bool succeeded(int exitCode, QProcess::ExitStatus exitStatus)
{
    return exitStatus == QProcess::NormalExit && exitCode == 0;
}

} // namespace conversionoutcome
