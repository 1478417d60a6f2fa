/*
 * Builds the prober and encoder command lines for a video's subtitle streams and turns the
 * prober's JSON listing into SubtitleStream values. The pieces chain: the listing arguments
 * produce the JSON for parseSubtitleStreams, its streams feed subtitlePickerItems, and
 * chosenSubtitleStreams maps a picked text back to stream indexes for the extraction target and
 * arguments. Item and stream lists share positions, which the choice mapping relies on. Only
 * extractionReplacesTarget asks the file system anything; the rest is string work.
 */
#include "subtitlestreams.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace media {

QStringList subtitleListingArguments(const QString &videoPath)
{
    // -select_streams s keeps only subtitle streams, and the requested entries are exactly the
    // fields parseSubtitleStreams reads, printed as JSON.
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-select_streams"),
            QStringLiteral("s"),
            QStringLiteral("-show_entries"),
            QStringLiteral("stream=index,codec_name:stream_tags=language,title"),
            QStringLiteral("-of"),
            QStringLiteral("json"),
            videoPath};
}

QList<SubtitleStream> parseSubtitleStreams(const QByteArray &json)
{
    QList<SubtitleStream> streams;
    // Malformed JSON gives a null document whose object() is empty, so the chain yields an empty
    // array instead of failing.
    const QJsonArray array = QJsonDocument::fromJson(json).object().value(QStringLiteral("streams")).toArray();
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        const QJsonObject tags = object.value(QStringLiteral("tags")).toObject();
        SubtitleStream stream;
        // A missing index reads as 0 and a missing language as "und"; a missing codec or title
        // becomes an empty string.
        stream.index = object.value(QStringLiteral("index")).toInt();
        stream.codecName = object.value(QStringLiteral("codec_name")).toString();
        stream.language = tags.value(QStringLiteral("language")).toString(QStringLiteral("und"));
        stream.title = tags.value(QStringLiteral("title")).toString();
        streams.append(stream);
    }
    return streams;
}

QString subtitlePickerItem(const QString &pattern, const SubtitleStream &stream)
{
    // Parentheses appear only for a real title; e.g. pattern "#%1 %2 %3 %4" with index 2, eng,
    // subrip and no title gives "#2 eng subrip ".
    const QString title = stream.title.isEmpty() ? QString() : QStringLiteral("(%1)").arg(stream.title);
    return pattern.arg(stream.index).arg(stream.language).arg(stream.codecName).arg(title);
}

QStringList subtitlePickerItems(const QString &pattern, const QString &allStreamsEntry,
                                const QList<SubtitleStream> &streams)
{
    QStringList items;
    for (const SubtitleStream &stream : streams)
        items << subtitlePickerItem(pattern, stream);
    // A single stream gets no all-streams entry, since that entry would mean the same as its one
    // item.
    if (streams.size() > 1)
        items << allStreamsEntry;
    return items;
}

QList<int> chosenSubtitleStreams(const QString &choice, const QStringList &items, const QString &allStreamsEntry,
                                 const QList<SubtitleStream> &streams)
{
    QList<int> indexes;
    // The all-streams text is tested first, so it wins even if a stream item reads the same.
    if (choice == allStreamsEntry) {
        for (const SubtitleStream &stream : streams)
            indexes << stream.index;
        return indexes;
    }
    // Items follow the streams one by one and in order; the all-streams entry sits past the last
    // stream and an unknown text gives -1, and the range check turns both into an empty result.
    const int position = items.indexOf(choice);
    if (position >= 0 && position < streams.size())
        indexes << streams.at(position).index;
    return indexes;
}

QString subtitleExtractionTarget(const QString &videoPath, int streamIndex)
{
    const QFileInfo video(videoPath);
    // completeBaseName drops only the last suffix: /v/film.en.mkv with stream 3 gives
    // /v/film.en.stream3.srt.
    return video.dir().filePath(QStringLiteral("%1.stream%2.srt").arg(video.completeBaseName()).arg(streamIndex));
}

QStringList subtitleExtractionArguments(const QString &videoPath, int streamIndex, const QString &targetPath,
                                        bool overwrite)
{
    QStringList arguments{QStringLiteral("-i"),   videoPath,
                          QStringLiteral("-map"), QStringLiteral("0:%1").arg(streamIndex),
                          QStringLiteral("-c:s"), QStringLiteral("srt")};
    // -c:s srt converts the chosen stream to SubRip, whatever its codec; the overwrite flag goes
    // before the target path.
    if (overwrite)
        arguments << QStringLiteral("-y");
    arguments << targetPath;
    return arguments;
}

bool extractionReplacesTarget(const QString &videoPath, const QString &targetPath)
{
    const QFileInfo target(targetPath);
    // A missing target needs no confirmation; an existing one counts unless it resolves to the
    // same file as the video, e.g. through a symbolic link or a different spelling of the path.
    if (!target.exists())
        return false;
    return target.canonicalFilePath() != QFileInfo(videoPath).canonicalFilePath();
}

QString subtitleFreeCopyPath(const QString &videoPath)
{
    const QFileInfo video(videoPath);
    // baseName stops at the first dot and suffix takes the last, so /v/film.en.mkv gives
    // /v/film_no_subtitles.mkv; path() keeps the folder as given, relative or not.
    return video.path() + QStringLiteral("/") + video.baseName() + QStringLiteral("_no_subtitles.") + video.suffix();
}

QStringList subtitleRemovalArguments(const QString &videoPath, const QString &copyPath)
{
    // -map 0 selects every input stream and -c copy copies them without re-encoding; -sn is the
    // subtitle-disabling option.
    return {QStringLiteral("-i"),   videoPath,
            QStringLiteral("-map"), QStringLiteral("0"),
            QStringLiteral("-c"),   QStringLiteral("copy"),
            QStringLiteral("-sn"),  copyPath};
}

} // namespace media
