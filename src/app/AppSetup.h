#pragma once

namespace zorvan {

// Before the QApplication exists: the dates Qt's own dialogs show (the save
// dialog's file list) read as in a Chinese system.
void PrepareProcessLocale();

// After it exists: the application's title "Zorvan起名软件" (window titles stay
// exactly as each window sets them; nothing is appended), dates and Qt's own
// buttons and dialogs in Chinese, the program icon.
void SetUpApplication();

}  // namespace zorvan
