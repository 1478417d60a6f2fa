// File-name rules of the single conversion: the input's sanitised name, the
// proposed output, the format suffix and the per-video folder name.
#pragma once

#include <QString>

namespace outputnames {

// Blanks in the base name become underscores and the base name is trimmed;
// the suffix stays as it is.
QString sanitizedFileName(const QString &fileName);

// "<folder>/<complete base name>-optimized.<format>" for an input path.
QString proposedOutputPath(const QString &inputPath, const QString &format);

// The chosen output path, with ".<format>" appended unless its last suffix
// already contains the format word (ignoring case).
QString withFormatSuffix(const QString &chosenPath, const QString &format);

// The name of a video's own output folder: its complete base name without
// "-optimized", other characters than word characters, blanks and '-'
// replaced by '_', trimmed; "Quillora_Output" when nothing is left.
QString perVideoFolderName(const QString &videoPath);

// True when both paths lead to one existing file, however they are spelled.
bool sameExistingFile(const QString &first, const QString &second);

} // namespace outputnames
