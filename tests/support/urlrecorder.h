// Stands in for the desktop's handler of URLs, so tests see what would have
// been opened and no real browser, player or file manager starts.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Handles the given schemes for the life of the object; without schemes the
    // test registers the recorder itself (slot "open").
    explicit UrlRecorder(const QStringList &schemes = QStringList()) : handled(schemes)
    {
        for (const QString &scheme : handled)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override
    {
        for (const QString &scheme : handled)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList texts() const
    {
        QStringList result;
        for (const QUrl &url : urls)
            result << url.toString();
        return result;
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }

private:
    QStringList handled;
};
