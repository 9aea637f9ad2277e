#pragma once

#include <vector>

class QMainWindow;

namespace zorvan {

struct DatabaseHealth;

// Before the QApplication exists: the dates Qt's own dialogs show (the save
// dialog's file list) read as in a Chinese system.
void PrepareProcessLocale();

// After it exists: the application's title "Zorvan起名软件" (window titles stay
// exactly as each window sets them; nothing is appended), dates and Qt's own
// buttons and dialogs in Chinese, the program icon.
void SetUpApplication();

// Once the main window exists: what the start-up check of the reference
// databases found wanting, told once, in the status bar and in a message.
void TellDatabaseCheck(QMainWindow& window, const std::vector<DatabaseHealth>& results);

}  // namespace zorvan
