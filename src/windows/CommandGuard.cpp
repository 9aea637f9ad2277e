#include "windows/CommandGuard.h"

#include <exception>

#include "data/ReferenceStore.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"

namespace zorvan {

void RunGuarded(QWidget* parent, const std::function<void()>& command) {
  try {
    command();
  } catch (const SilentAbort&) {
    // The action was abandoned on purpose; nothing to tell.
  } catch (const std::exception& e) {
    ShowErrorReport(FromGbk(e.what()), parent);
  } catch (...) {
    ShowErrorReport(QStringLiteral("未知错误"), parent);
  }
}

}  // namespace zorvan
