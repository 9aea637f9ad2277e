#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "TestConfig.h"
#include "app/ZorvanMain.h"
#include "bazi/BaziReport.h"
#include "calendar/Clock.h"
#include "data/Articles.h"
#include "data/ReferenceStore.h"
#include "windows/ArticleWindow.h"
#include "windows/CommandGuard.h"
#include "windows/ElementWindow.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"
#include "windows/TextOutput.h"

using namespace zorvan;

namespace {
SolarDate FixedToday() { return SolarDate{2026, 12, 12}; }
}  // namespace

// The article windows the main window opens, the eight-characters report and
// the five-element query.
class BaziWinTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFrmQiming> window_;
  QStringList messages_;
  QTemporaryDir pdfDir_;

  QList<TFrmNote*> NoteWindows() const { return window_->findChildren<TFrmNote*>(); }

  QAction* ToolbarAction(const QString& caption) {
    for (QAction* action : window_->MainToolBar->actions()) {
      if (action->text() == caption) return action;
    }
    qFatal("no toolbar button");
  }

  QList<QAction*> ArticleEntries() {
    for (QAction* menu : window_->menuBar()->actions()) {
      if (menu->text() != QStringLiteral("起名百科(&Q)")) continue;
      QList<QAction*> entries;
      for (QAction* a : menu->menu()->actions()) {
        if (!a->isSeparator()) entries << a;
      }
      return entries;
    }
    return {};
  }

  void SetBirth(const QString& surname, const QString& year, const QString& month,
                const QString& day, const QString& hour, int sex, int dateKind) {
    window_->Xing->setText(surname);
    window_->SYear->setEditText(year);
    window_->SMonth->setEditText(month);
    window_->Sday->setEditText(day);
    window_->Shour->setEditText(hour);
    window_->CBsex->setCurrentIndex(sex);
    window_->ComDate->setCurrentIndex(dateKind);
  }

 private Q_SLOTS:
  void initTestCase() {
    SetProgramDirectory(ZORVAN_BIN_DIR);
    SetTodayFunction(&FixedToday);
    SetInfoMessageHandler([this](const QString& text) { messages_ << text; });
    SetSaveFileChooser([this](QWidget*, const QString&, const QString& proposed, const QString&) {
      return pdfDir_.filePath(proposed);
    });
    TFrmQiming::SetProcessEnd([] {});
  }

  void init() {
    messages_.clear();
    window_ = std::make_unique<TFrmQiming>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void everyArticleEntryOpensItsArticle() {
    QList<QAction*> entries = ArticleEntries();
    QCOMPARE(entries.size(), 17);
    entries << ToolbarAction(QStringLiteral("五格数理"))
            << ToolbarAction(QStringLiteral("三才参数"));
    const char* const codes[] = {"a1",    "XM010", "XM002", "XM003", "XM007", "XM006", "XM008",
                                 "XM004", "XM009", "XM012", "XM001", "XM001", "XM011", "XM014",
                                 "XM015", "XM016", "XM017", "XM016", "XM017"};
    for (int i = 0; i < entries.size(); ++i) {
      const qsizetype before = NoteWindows().size();
      entries[i]->trigger();
      const QList<TFrmNote*> windows = NoteWindows();
      QCOMPARE(windows.size(), before + 1);  // one more window, the others stay
      TFrmNote* note = windows.last();
      const Article article = LoadArticle(codes[i]);
      QCOMPARE(note->windowTitle(), FromGbk(article.caption));
      QCOMPARE(note->Memo->toPlainText(), FromGbk(article.text));
      QVERIFY(note->isVisible());
      QVERIFY(!note->isModal());
    }
    // Two entries share XM001: two windows with the same article.
    const QList<TFrmNote*> windows = NoteWindows();
    QCOMPARE(windows[10]->Memo->toPlainText(), windows[11]->Memo->toPlainText());
  }

  void closingAnArticleDestroysIt() {
    QPointer<TFrmNote> note = OpenArticle(window_.get(), "XM016");
    QVERIFY(note);
    QTest::mouseClick(note->CloseButton, Qt::LeftButton);
    QTRY_VERIFY(note.isNull());
    QPointer<TFrmNote> empty = OpenArticle(window_.get(), "XM099");
    QCOMPARE(empty->windowTitle(), QStringLiteral("算命"));
    QCOMPARE(empty->Memo->toPlainText(), QString());
    // A database that is missing: no window, and the command's guard says why.
    QTemporaryDir elsewhere;
    SetProgramDirectory(elsewhere.path().toStdString());
    const qsizetype before = NoteWindows().size();
    RunGuarded(window_.get(), [this] { QVERIFY(OpenArticle(window_.get(), "XM016") == nullptr); });
    SetProgramDirectory(ZORVAN_BIN_DIR);
    QCOMPARE(NoteWindows().size(), before);
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].startsWith(QStringLiteral("错误：参考数据库 VelBirth.dll 缺失（")));
  }

  void reportOpensInANewArticleWindow() {
    SetBirth(QStringLiteral("李"), QStringLiteral("1984"), QStringLiteral("02"),
             QStringLiteral("04"), QStringLiteral("午 12"), 0, 0);
    ToolbarAction(QStringLiteral("八字奥秘"))->trigger();
    QCOMPARE(messages_, QStringList());
    QList<TFrmNote*> windows = NoteWindows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]->windowTitle(), QStringLiteral("您的八字分析结果..."));
    const QString report = windows[0]->Memo->toPlainText();
    QCOMPARE(report, window_->REbazi->toPlainText());
    const QStringList lines = report.split(QChar(u'\n'));
    QCOMPARE(lines[0], QStringLiteral("姓氏：李"));
    QCOMPARE(lines[1], QStringLiteral("年龄：42岁"));
    QCOMPARE(lines[2], QStringLiteral("您出生公历：1984年02月04日12点01分"));
    QCOMPARE(lines[7], QStringLiteral("胎元：丁巳(沙中土)"));
    QCOMPARE(
        lines.last(),
        QStringLiteral("<-----------------------以上内容只作参考----------------------------->"));

    // Each press adds a window; the earlier one stays.
    window_->ComDate->setCurrentIndex(1);
    ToolbarAction(QStringLiteral("八字奥秘"))->trigger();
    QCOMPARE(NoteWindows().size(), 2);

    // Printing without a printer says so and offers the pages as a PDF file
    // named after the window.
    NoteWindows()[0]->PrintClick();
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].startsWith(QStringLiteral("没有找到打印机")));
    QFile pdf(pdfDir_.filePath(QStringLiteral("您的八字分析结果....pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().contains("/MediaBox [0 0 595"));  // A4: 595 × 842 points
  }

  void missingFieldsAreToldInOrder() {
    SetBirth(QStringLiteral(" "), QStringLiteral("1984"), QStringLiteral("02"),
             QStringLiteral("04"), QStringLiteral("午 12"), 0, 0);
    window_->REbazi->setPlainText(QStringLiteral("上次的结果"));
    window_->StartButton->setFocus();
    ToolbarAction(QStringLiteral("八字奥秘"))->trigger();
    QCOMPARE(messages_, QStringList{QStringLiteral("姓不能为空!")});
    QTRY_VERIFY(window_->Xing->hasFocus());
    QCOMPARE(window_->REbazi->toPlainText(), QStringLiteral("上次的结果"));
    window_->Xing->setText(QStringLiteral("李"));
    window_->Shour->setEditText(QString());
    ToolbarAction(QStringLiteral("八字奥秘"))->trigger();
    QCOMPARE(messages_.last(), QStringLiteral("请选择出生小时!"));
    // A lunar date that does not exist stops with its message.
    SetBirth(QStringLiteral("李"), QStringLiteral("1980"), QStringLiteral("02"),
             QStringLiteral("30"), QStringLiteral("午 12"), 0, 1);
    ToolbarAction(QStringLiteral("八字奥秘"))->trigger();
    QCOMPARE(messages_.last(),
             QStringLiteral("农历日期无效：请选择1901至2099年间确实存在的农历日期!"));
    QCOMPARE(NoteWindows().size(), 0);
  }

  void fiveElementQuery() {
    QString result, title;
    bool modal = false;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<TFrmWuxing*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      title = dialog->windowTitle();
      modal = dialog->isModal();
      dialog->Edit1->setText(QStringLiteral("林林林林林林"));  // cut to five characters
      QCOMPARE(dialog->Edit1->text(), QStringLiteral("林林林林林"));
      dialog->Edit1->setText(QStringLiteral(" 林'火 "));
      QTest::mouseClick(dialog->LookUpButton, Qt::LeftButton);
      result = dialog->Edit2->text();
      dialog->Edit1->setText(QStringLiteral("  "));
      QTest::mouseClick(dialog->LookUpButton, Qt::LeftButton);  // empty: the result stays
      QCOMPARE(dialog->Edit2->text(), result);
      QTest::mouseClick(dialog->CloseButton, Qt::LeftButton);
    });
    ToolbarAction(QStringLiteral("五行查询"))->trigger();
    QCOMPARE(title, QStringLiteral("五行查询(最多可以输入5个字)"));
    QVERIFY(modal);
    // 林 and the quote with half of 火 and then its other half: only 林 is found.
    QCOMPARE(result, QStringLiteral("木"));
    QVERIFY(window_->findChildren<TFrmWuxing*>().isEmpty());
  }
};

QTEST_MAIN(BaziWinTest)
#include "baziwin_test.moc"
