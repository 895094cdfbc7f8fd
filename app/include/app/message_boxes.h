#pragma once

// The two boxes the program reports in, both modal: they return once the user
// has closed them.

#include <QString>

class QWidget;

namespace tolvane {

// Unusable input: captioned "Information", the information icon and one
// "&OK" button that both Enter and Escape press.
void showInformation(QWidget* parent, const QString& text);

// An error that ended an event handler: captioned with the application's
// title, the stop icon, one OK button and the error's report (faultReport),
// "Floating point overflow.".
void showFaultReport(QWidget* parent, const QString& report);

}  // namespace tolvane
