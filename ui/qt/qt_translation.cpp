/*
 * Loads Qt's own base catalogue for Russian and hands it to the application.
 */
#include "ui/qt/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallRussianQtTranslation(QCoreApplication& app, QTranslator& translator,
                                 const QString& directory) {
  const QString from =
      directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : directory;
  if (!translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), from))
    return false;
  // The application keeps only a pointer, so the caller's translator must outlive its use.
  return app.installTranslator(&translator);
}
