#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

// Qt's own dialogs (saving, printing, message boxes) in Russian, as every other text of the
// program is, whatever the user's locale: Qt's Russian catalogue from `directory` (by default
// where this Qt keeps its translations) is given to the application. Where it is not
// installed the dialogs stay as Qt has them and this returns false; nothing else happens.
bool InstallRussianQtTranslation(QCoreApplication& app, QTranslator& translator,
                                 const QString& directory = {});
