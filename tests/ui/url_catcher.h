#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the browser: every address the program asks the desktop to open lands here.
// Install it with QDesktopServices::setUrlHandler(scheme, &catcher, "open").
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};
