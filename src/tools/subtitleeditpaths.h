// Where the subtitle editor Subtitle Edit is looked for when subtitles are
// opened or generated, and its download page.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The places tried in order: beside the executable first, then the standard
// install locations of the platform (fewer than the launcher's table tries).
QStringList subtitleEditCandidates();

// The first candidate that exists; empty when there is none.
QString findSubtitleEdit();

// The download page opened when Subtitle Edit cannot be started.
QString subtitleEditDownloadPage();

} // namespace platform
