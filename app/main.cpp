/*
 * Sets up the application before building the form, then runs Qt's event loop.
 */
#include "app/Unit1.h"
#include "app/application_setup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tolvane::setUpApplication();
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
