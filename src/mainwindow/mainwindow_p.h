// Helpers shared by the files that define the main window's members.
#pragma once

class QSettings;
class QWidget;

// Forgets every remembered tool location and the first-run marker, then tells
// the user so (parent: the box's parent window).
void resetExternalTools(QWidget *parent, QSettings *settings);
