// The subtitle streams inside a video: the prober's listing, the picker's
// texts, and the command lines and file names of extraction and removal.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace media {

struct SubtitleStream
{
    int index = 0; // the stream's number within the whole file
    QString codecName;
    QString language;
    QString title;
};

// The prober's arguments for listing the subtitle streams of a video.
QStringList subtitleListingArguments(const QString &videoPath);

// The streams of the prober's JSON listing, in its order; empty for output
// that is not JSON or has no "streams" array.
QList<SubtitleStream> parseSubtitleStreams(const QByteArray &json);

// One picker entry, filled from the (translated) item pattern with the
// placeholders index, language, codec and title.
QString subtitlePickerItem(const QString &pattern, const SubtitleStream &stream);

// All picker entries: one per stream, then the all-streams entry when there is
// more than one stream.
QStringList subtitlePickerItems(const QString &pattern, const QString &allStreamsEntry,
                                const QList<SubtitleStream> &streams);

// The stream indexes a picker choice stands for (empty for an unknown text).
QList<int> chosenSubtitleStreams(const QString &choice, const QStringList &items, const QString &allStreamsEntry,
                                 const QList<SubtitleStream> &streams);

// The proposed target of a stream's extraction: "<complete base name>.stream<index>.srt"
// in the video's folder.
QString subtitleExtractionTarget(const QString &videoPath, int streamIndex);

// The encoder's arguments for writing one stream to a SubRip file. With
// overwrite the encoder replaces an existing target without asking.
QStringList subtitleExtractionArguments(const QString &videoPath, int streamIndex, const QString &targetPath,
                                        bool overwrite);

// True when the target exists and the user's replace confirmation must reach
// the encoder; never for the video itself.
bool extractionReplacesTarget(const QString &videoPath, const QString &targetPath);

// The copy without subtitles: "<base name up to the first dot>_no_subtitles.<last suffix>"
// beside the video.
QString subtitleFreeCopyPath(const QString &videoPath);

// The encoder's arguments for that copy.
QStringList subtitleRemovalArguments(const QString &videoPath, const QString &copyPath);

} // namespace media
