/*
 * String and file-info helpers that shape the single conversion's file names; only
 * sameExistingFile looks at the file system.
 */
#include "outputnames.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace outputnames {

QString sanitizedFileName(const QString &fileName)
{
    const QFileInfo info(fileName);
    // Example: "my clip.v2.mp4" gives the base "my_clip.v2" and the suffix "mp4".
    const QString base = info.completeBaseName().replace(QLatin1Char(' '), QLatin1Char('_')).trimmed();
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix;
}

QString proposedOutputPath(const QString &inputPath, const QString &format)
{
    const QFileInfo info(inputPath);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-optimized.") + format;
}

QString withFormatSuffix(const QString &chosenPath, const QString &format)
{
    const QString suffix = QFileInfo(chosenPath).suffix();
    // Example with format mp4: "a.MP4" is kept, "a.mkv" becomes "a.mkv.mp4" and "a" becomes
    // "a.mp4".
    if (suffix.isEmpty() || !suffix.toLower().contains(format.toLower()))
        return chosenPath + QLatin1Char('.') + format;
    return chosenPath;
}

QString perVideoFolderName(const QString &videoPath)
{
    static const QRegularExpression unwanted(QStringLiteral("[^\\w\\s-]"));
    QString name = QFileInfo(videoPath).completeBaseName();
    name.remove(QStringLiteral("-optimized"), Qt::CaseInsensitive);
    name.replace(unwanted, QStringLiteral("_"));
    name = name.trimmed();
    // Example: "clip (1)-optimized.mp4" becomes "clip _1_".
    return name.isEmpty() ? QStringLiteral("Quillora_Output") : name;
}

bool sameExistingFile(const QString &first, const QString &second)
{
    // canonicalFilePath is empty for a missing file, so two paths that lead to nothing never count
    // as the same file.
    const QString a = QFileInfo(first).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

} // namespace outputnames
