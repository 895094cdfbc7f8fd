/*
 * Shows modal message boxes with their text taken literally; each call returns once the user
 * closes the box.
 */
#include "app/message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tolvane {

void showInformation(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text,
                  QMessageBox::NoButton, parent);
  // Qt would otherwise guess the format and render text resembling HTML as markup.
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  // Escape and the title bar's close button count as OK.
  box.setEscapeButton(ok);
  box.exec();
}

void showFaultReport(QWidget* parent, const QString& report) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), report,
                  QMessageBox::Ok, parent);
  // Keeps angle brackets in a report visible.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace tolvane
