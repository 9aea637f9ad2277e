#include <QApplication>
#include <future>
#include <iostream>
#include <string_view>
#include <vector>

#include "ZorvanVersion.h"
#include "app/AppSetup.h"
#include "app/ZorvanMain.h"
#include "data/DatabaseCheck.h"

int main(int argc, char** argv) {
  // The two questions a packaged program answers without opening a window.
  const std::string_view option = argc == 2 ? argv[1] : "";
  if (option == "--version") {
    std::cout << "zorvan " << zorvan::kVersion << '\n';
    return 0;
  }
  if (option == "--help") {
    std::cout << "用法：zorvan [--help | --version]\n"
              << "Zorvan起名软件的桌面程序，需要图形界面；同样的报告也可以用终端版 zorvan-cli "
                 "得到（见 man zorvan-cli）。\n";
    return 0;
  }
  zorvan::PrepareProcessLocale();
  // The reference databases are checked while Qt starts up; the result is
  // needed before the main window opens the naming database.
  auto check = std::async(std::launch::async, [] { return zorvan::RunStartupCheck(); });
  QApplication app(argc, argv);
  zorvan::SetUpApplication();
  const std::vector<zorvan::DatabaseHealth> databases = check.get();
  zorvan::TFrmQiming window;
  window.show();
  zorvan::TellDatabaseCheck(window, databases);
  return QApplication::exec();
}
