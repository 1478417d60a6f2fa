// What other members of the main window need to know about a thumbnail run.
#pragma once

class QObject;

// True while the window's thumbnail run waits for its encoder. The run then
// holds the window's encoder process and alone may release it.
bool thumbnailRunWaiting(const QObject *window);
