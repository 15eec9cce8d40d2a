#include "shell/qt_translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallQtTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
    // Set explicitly, because only a direction left to Qt follows the translation.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

Qt::LayoutDirection QtTextsDirection() {
    // The string every Qt translation carries for the purpose.
    const QString direction = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    return direction == u"RTL" ? Qt::RightToLeft : Qt::LeftToRight;
}
