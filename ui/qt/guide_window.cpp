#include "ui/qt/guide_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>

// The guide's window, opened or brought forward; the same one for every window's F1. It
// belongs to Form1, the program's window, and closes with it: closing Form1 ends the program.
static void ShowStudentGuide(QWidget* from) {
  static QPointer<QTextBrowser> guide;
  if (!guide) {
    QWidget* form = from->window();
    while (form->parentWidget()) form = form->parentWidget()->window();
    guide = new QTextBrowser(form);
    guide->setWindowFlag(Qt::Window);
    guide->setObjectName(QStringLiteral("StudentGuide"));
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->setWindowTitle(QStringLiteral("Руководство студента"));
    // The guides link to each other inside the resources; nothing leaves the program.
    guide->setOpenLinks(true);
    guide->setSource(QUrl(QStringLiteral("qrc:/guides/student.html")));
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    guide->resize(std::min(900, room.width()), std::min(760, room.height()));
  }
  guide->show();
  guide->raise();
  guide->activateWindow();
}

void AddGuideKey(QWidget* window) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, window, [window] { ShowStudentGuide(window); });
}
