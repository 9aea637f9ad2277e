#include "app/ZorvanMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "bazi/BaziReport.h"
#include "data/DatabaseCheck.h"
#include "data/ReferenceStore.h"
#include "naming/ChosenNames.h"
#include "naming/Combinations.h"
#include "naming/NamingInputs.h"
#include "naming/NamingRun.h"
#include "reports/InfoPages.h"
#include "tables/OmenPages.h"
#include "text/InputLimits.h"
#include "text/Text.h"
#include "windows/AlmanacWindow.h"
#include "windows/ArticleWindow.h"
#include "windows/BaziReportWindow.h"
#include "windows/BirthChartWindow.h"
#include "windows/CalendarWindow.h"
#include "windows/CommandGuard.h"
#include "windows/ContactData.h"
#include "windows/DayFinderWindow.h"
#include "windows/DreamWindow.h"
#include "windows/ElementWindow.h"
#include "windows/FieldItems.h"
#include "windows/Fonts.h"
#include "windows/GlyphIcon.h"
#include "windows/InfoMessage.h"
#include "windows/InfoWindows.h"
#include "windows/Marquee.h"
#include "windows/NameAnalysisWindow.h"
#include "windows/NicknameWindow.h"
#include "windows/NumberWindow.h"
#include "windows/OmenWindow.h"
#include "windows/QtText.h"
#include "windows/TextOutput.h"
#include "windows/WindowParts.h"

namespace zorvan {
namespace {

// How many result lines the window shows per turn of its event loop: a whole
// listing of some thousand rows and high-score names in a few turns, each short
// enough for the window to keep answering.
constexpr size_t kLinesPerSlice = 10000;

const QString kContactLine = QStringLiteral("客服邮箱：service@example.com");

TFrmQiming::ProcessEnd& ProcessEndStep() {
  static TFrmQiming::ProcessEnd end = [] { std::_Exit(0); };
  return end;
}

QComboBox* FixedList(const QStringList& items, const QString& name) {
  auto* box = new QComboBox;
  box->addItems(items);
  box->setAccessibleName(name);
  return box;
}

QComboBox* EditableList(const QStringList& items, const QString& text, const QString& name) {
  QComboBox* box = zorvan::EditableList(items, text);
  NameField(box, name);
  return box;
}

QLineEdit* Edit(const QString& text, const QString& name, int width = 0, int maxBytes = -1) {
  auto* edit = new QLineEdit(text);
  RefuseCharactersOutsideGbk(edit, maxBytes);
  edit->setAccessibleName(name);
  if (width > 0) edit->setFixedWidth(width);
  return edit;
}

QCheckBox* Check(const QString& caption, const QString& name) {
  auto* box = new QCheckBox(caption);
  box->setAccessibleName(name);
  return box;
}

QPlainTextEdit* Pane(const QString& name) {
  auto* pane = new QPlainTextEdit;
  pane->setReadOnly(true);
  TabThroughPane(pane);
  pane->setLineWrapMode(QPlainTextEdit::NoWrap);
  pane->setAccessibleName(name);
  // Nothing here is undone: keeping an undo record of a listing only costs time.
  pane->document()->setUndoRedoEnabled(false);
  return pane;
}

// Appends lines (joined with line breaks) below what the pane holds, in one
// insertion, without moving the view: a listing is read from its top.
void AppendPaneText(QPlainTextEdit* pane, const QString& lines) {
  QTextCursor cursor(pane->document());
  cursor.movePosition(QTextCursor::End);
  if (!pane->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(lines);
}

QString Trimmed(const QString& text) { return FromGbk(Trim(ToGbk(text))); }

}  // namespace

TFrmQiming::TFrmQiming(QWidget* parent)
    : QMainWindow(parent), printer_(std::make_unique<LinePrinter>()) {
  setObjectName(QStringLiteral("FrmQiming"));
  setWindowTitle(QStringLiteral("Zorvan起名软件"));
  resize(800, 600);
  QFont font(QStringLiteral("Noto Serif CJK SC"));
  font.setPointSize(9);
  setFont(font);

  BuildMenus();
  BuildToolBar();
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(BuildTopPanel());
  layout->addWidget(BuildPanes(), 1);
  setCentralWidget(central);
  BuildStatusBar();
  ConnectFieldEvents();
  RememberDefaults();

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  OpenDatabase();
}

TFrmQiming::~TFrmQiming() {
  runFlag_ = false;
  EndWorker(Leftovers::Drop);
}

void TFrmQiming::SetProcessEnd(ProcessEnd end) { ProcessEndStep() = std::move(end); }

QStringList TFrmQiming::IntroductionLines() {
  return {
      QString(),
      QStringLiteral("   "
                     "《Zorvan起名软件》是一款从康熙字典、笔划、字形、字义、生辰八字、三才五格、五"
                     "行喜用神等多方面，根据周"),
      QStringLiteral(
          "易及现代姓名研究学，利用高科技电脑的快速智能分析能力协助长辈为小孩起名的软件。"),
      QString(),
      QStringLiteral("    "
                     "软件可以对不同姓氏自动生成100000以上的名字，软件可根据用户的选择，固定名字的"
                     "第二字或第三个字，可以选"),
      QStringLiteral("择不同笔划的优先组合规则，只起N(例如95)"
                     "分以上的名字，也可以自动筛选高分名字到高分列表，然后进行人工筛"),
      QStringLiteral(
          "选，最后生成若干参考名字，帮助长辈为心爱的Zorvan起一个好听好记又吉祥的名字。"),
      QString(),
      QStringLiteral("    "
                     "软件另外还包括八字分析，姓名分析，起名方法知识参考、黄道吉日查询、解梦、生男"
                     "生女、民俗预测等，软件界"),
      QStringLiteral("面操作简单、支持打印、测算保存为你带来无穷的起名及民俗娱乐！"),
      QString(),
      QStringLiteral("    联系我们"),
      QStringLiteral("    软件主页：") + kHomePage,
      QStringLiteral("    客服邮箱：") + kSupportMail,
      QStringLiteral("    客服QQ：10000"),
      QStringLiteral("   "),
  };
}

void TFrmQiming::OpenDatabase() {
  try {
    connection_ = std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb));
    lookup_ = std::make_unique<ReferenceStore>(connection_);
  } catch (const DataError& e) {
    // Reported like any data error (once: the start-up check may have told
    // already); the window still opens.
    if (FailedAtStartup(kNamingDb)) return;
    QString text = FromGbk(e.what());
    QMetaObject::invokeMethod(
        this, [this, text] { ShowErrorReport(text, this); }, Qt::QueuedConnection);
  }
}

QAction* TFrmQiming::AddCommand(QMenu* menu, const QString& caption, std::function<void()> action,
                                const QKeySequence& shortcut) {
  QAction* item = menu->addAction(caption);
  item->setShortcut(shortcut);
  if (action) connect(item, &QAction::triggered, this, Guarded(this, std::move(action)));
  return item;
}

// Every entry carries an access letter, written after its caption as "(&X)" so
// that the caption itself reads as before; the toolbar's features that have no
// entry of their own also get a shortcut key, shown beside them in the menu.
void TFrmQiming::BuildMenus() {
  const auto keyed = [](const char16_t* caption, char letter) {
    return QString::fromUtf16(caption) + QStringLiteral("(&") + QChar::fromLatin1(letter) +
           QChar(u')');
  };

  QMenu* system = menuBar()->addMenu(QStringLiteral("系统(&F)"));
  AddCommand(system, keyed(u"新建起名", 'N'), [this] { NewNaming(); });
  AddCommand(system, keyed(u"保存起名", 'S'), [this] { SaveNaming(); });
  AddCommand(system, keyed(u"打印设置", 'U'), [this] { PageSetup(); });
  AddCommand(system, keyed(u"打印", 'P'), [this] { PrintNaming(); });
  AddCommand(system, keyed(u"关闭软件", 'X'), [this] { ExitProgram(); });

  // Each knowledge article opens a new article window by its code.
  QMenu* knowledge = menuBar()->addMenu(QStringLiteral("起名百科(&Q)"));
  struct Article {
    const char16_t* caption;
    const char* code;
    char letter;
    QKeySequence shortcut;
  };
  const Article articles[] = {
      {u"姓名原理", "a1", 'A', {}},
      {u"姓名与命运", "XM010", 'B', {}},
      {u"姓名与性格", "XM002", 'C', {}},
      {u"五行与数字", "XM003", 'D', {}},
      {u"五格剖象法", "XM007", 'E', {}},
      {u"数理暗示因素 ", "XM006", 'F', {}},
      {u"81数理运势诱导", "XM008", 'G', {}},
      {u"姓名字划计算方法 ", "XM004", 'H', {}},
      {u"天人地格三才配置", "XM009", 'I', {}},
      {u"吉祥名字重要性", "XM012", 'J', {}},
      {u"姓名学知识与取名 ", "XM001", 'K', {}},
      {u"起名常用汉字繁体字", "XM001", 'L', {}},
      {nullptr, nullptr, 0, {}},
      {u"取名规则", "XM011", 'M', {}},
      {u"取笔名规则", "XM014", 'N', {}},
      {u"取艺名规则", "XM015", 'O', {}},
      {nullptr, nullptr, 0, {}},
      {u"五格数理", "XM016", 'W', QKeySequence(Qt::CTRL | Qt::Key_G)},
      {u"三才参数", "XM017", 'S', QKeySequence(Qt::CTRL | Qt::Key_T)},
  };
  for (const Article& article : articles) {
    if (article.caption == nullptr) {
      knowledge->addSeparator();
      continue;
    }
    QAction* item = AddCommand(
        knowledge, keyed(article.caption, article.letter),
        [this, code = article.code] { OpenArticle(this, code); }, article.shortcut);
    item->setData(QString::fromLatin1(article.code));
  }

  QMenu* almanac = menuBar()->addMenu(QStringLiteral("吉日(&D)"));
  AddCommand(almanac, keyed(u"本日吉日", 'B'), [this] { OpenAlmanacWindow(this); });
  AddCommand(almanac, keyed(u"吉日分类查询", 'F'), [this] { OpenDayFinder(this); });

  QMenu* dreams = menuBar()->addMenu(QStringLiteral("解梦(&J)"));
  AddCommand(dreams, keyed(u"周公解析", 'Z'), [this] { OpenModalFresh<TFrmheartJx>(this); });
  AddCommand(dreams, keyed(u"解梦全书", 'Q'), [this] { OpenDreamBook(this); });

  QMenu* omens = menuBar()->addMenu(QStringLiteral("民俗(&M)"));
  // The window caption of each page is the core's OmenCaption().
  static const char16_t* const kOmens[kOmenPageCount] = {
      u"打喷嚏占卜", u"面热测占卜", u"心惊测占卜", u"犬吠测占卜",
      u"眼跳测占卜", u"耳热测占卜", u"耳鸣测占卜"};
  for (int index = 0; index < kOmenPageCount; ++index) {
    const QString caption = FromGbk(OmenCaption(index));
    QAction* item = AddCommand(omens, keyed(kOmens[index], static_cast<char>('1' + index)),
                               [this, caption, index] { OpenOmenWindow(this, caption, index); });
    item->setData(QStringList{caption, QString::number(index)});
  }

  QMenu* tools = menuBar()->addMenu(QStringLiteral("工具(&G)"));
  AddCommand(tools, keyed(u"手机号码分析", 'S'), [this] { OpenModalFresh<TFrm_SJcs>(this); });
  AddCommand(tools, keyed(u"QQ号码分析", 'Q'), [this] { OpenModalFresh<TFrmQQhm>(this); });
  AddCommand(tools, keyed(u"更多数字分析", 'G'), [this] { OpenModalFresh<TFrm_onther>(this); });
  AddCommand(tools, keyed(u"网名分析", 'W'), [this] { OpenModalFresh<TFrmWangming>(this); });
  tools->addSeparator();
  AddCommand(tools, keyed(u"生男生女", 'N'), [this] { OpenModalFresh<TFrm_NanNv>(this); });
  AddCommand(tools, keyed(u"万年历法", 'L'), [this] { OpenPerpetualCalendar(this); });
  tools->addSeparator();
  AddCommand(
      tools, keyed(u"八字奥秘", 'B'), [this] { BuildBaziReportFromFields(); },
      QKeySequence(Qt::CTRL | Qt::Key_B));
  AddCommand(
      tools, keyed(u"姓名分析", 'M'), [this] { OpenNameAnalysisFromFields(); },
      QKeySequence(Qt::CTRL | Qt::Key_M));
  AddCommand(
      tools, keyed(u"五行查询", 'X'), [this] { OpenWuxing(this, connection_); },
      QKeySequence(Qt::CTRL | Qt::Key_L));

  QMenu* service = menuBar()->addMenu(QStringLiteral("服务(&R)"));
  AddCommand(service, keyed(u"客户服务", 'K'), [this] { OpenModalFresh<TFrm_servers>(this); });
  AddCommand(service, keyed(u"给我们发邮件", 'E'),
             [this] { OpenUrl(QStringLiteral("mailto:") + kSupportMail); });
  AddCommand(service, keyed(u"与QQ对话", 'Q'), [this] { OpenUrl(kChatLink); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
  AddCommand(help, keyed(u"软件主页", 'Z'), [this] { OpenUrl(kHomePage); });
  AddCommand(help, keyed(u"软件帮助", 'B'), [this] {
    ShowInfoMessage(
        QStringLiteral("使用中遇到问题，请发邮件到 %1 ，我们会尽快答复您！").arg(kSupportMail),
        this);
  });
  AddCommand(help, keyed(u"关于软件", 'A'), [this] { OpenModalFresh<TAbout>(this); });
  AddCommand(help, keyed(u"软件升级", 'U'), [this] {
    ShowInfoMessage(QStringLiteral("感谢你的使用,软件是最新版无需升级!"), this);
  });
}

void TFrmQiming::BuildToolBar() {
  MainToolBar = addToolBar(QStringLiteral("工具栏"));
  MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
  MainToolBar->setMovable(false);
  MainToolBar->setIconSize(QSize(32, 32));
  MainToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  struct Button {
    const char16_t* caption;
    const char16_t* glyph;
    QColor tile;
    std::function<void()> action;
  };
  const Button buttons[] = {
      {u"快速起名", u"名", QColor(0xC6, 0x28, 0x28), [this] { StartNaming(); }},
      {u"八字奥秘", u"八", QColor(0x6A, 0x1B, 0x9A), [this] { BuildBaziReportFromFields(); }},
      {u"姓名分析", u"析", QColor(0x15, 0x65, 0xC0), [this] { OpenNameAnalysisFromFields(); }},
      {u"五行查询", u"行", QColor(0x2E, 0x7D, 0x32), [this] { OpenWuxing(this, connection_); }},
      {u"五格数理", u"格", QColor(0xEF, 0x6C, 0x00), [this] { OpenArticle(this, "XM016"); }},
      {u"三才参数", u"才", QColor(0x00, 0x83, 0x8F), [this] { OpenArticle(this, "XM017"); }},
      {u"黄道吉日", u"吉", QColor(0xD8, 0x43, 0x15), [this] { OpenAlmanacWindow(this); }},
      {u"周公解梦", u"梦", QColor(0x45, 0x5A, 0x64), [this] { OpenDreamBook(this); }},
      {u"生男生女", u"子", QColor(0xAD, 0x14, 0x57), [this] { OpenModalFresh<TFrm_NanNv>(this); }},
      {u"万年历法", u"历", QColor(0x4E, 0x34, 0x2E), [this] { OpenPerpetualCalendar(this); }},
      {u"退出软件", u"退", QColor(0x61, 0x61, 0x61), [this] { ExitProgram(); }},
  };
  for (const Button& button : buttons) {
    QAction* action =
        MainToolBar->addAction(GlyphIcon(QString::fromUtf16(button.glyph), button.tile),
                               QString::fromUtf16(button.caption));
    if (button.action) connect(action, &QAction::triggered, this, Guarded(this, button.action));
  }
}

QWidget* TFrmQiming::BuildTopPanel() {
  auto* panel = new QGroupBox;
  panel->setObjectName(QStringLiteral("TopPanel"));
  auto* outer = new QHBoxLayout(panel);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  outer->addLayout(grid, 1);

  auto label = [](const QString& text, QWidget* buddy = nullptr) {
    auto* l = new QLabel(text);
    if (buddy != nullptr) l->setBuddy(buddy);
    return l;
  };
  auto row = [&grid](int r, std::initializer_list<QWidget*> widgets) {
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    for (QWidget* w : widgets) line->addWidget(w);
    line->addStretch(1);
    grid->addLayout(line, r, 0);
  };

  Xing = Edit(QString(), QStringLiteral("姓氏"), 80);
  Xing->setObjectName(QStringLiteral("Xing"));
  Xing->setMaxLength(static_cast<int>(kSurnameLimit));
  CBsex = FixedList({QStringLiteral("男"), QStringLiteral("女")}, QStringLiteral("性别"));
  CBsex->setObjectName(QStringLiteral("CBsex"));
  ComDate = FixedList({QStringLiteral("公历"), QStringLiteral("农历")}, QStringLiteral("生日"));
  ComDate->setObjectName(QStringLiteral("ComDate"));
  SYear =
      EditableList(NumberItems(1900, 2040, 4), QStringLiteral("2010"), QStringLiteral("出生年"));
  SYear->setObjectName(QStringLiteral("SYear"));
  SMonth = EditableList(NumberItems(1, 12, 2), QStringLiteral("01"), QStringLiteral("出生月"));
  SMonth->setObjectName(QStringLiteral("SMonth"));
  Sday = EditableList(NumberItems(1, 31, 2), QStringLiteral("01"), QStringLiteral("出生日"));
  Sday->setObjectName(QStringLiteral("Sday"));
  Shour = EditableList(HourItems(), QStringLiteral("子 0"), QStringLiteral("出生时"));
  Shour->setObjectName(QStringLiteral("Shour"));
  CBFen = EditableList(NumberItems(0, 59, 2), QStringLiteral("01"), QStringLiteral("出生分"));
  CBFen->setObjectName(QStringLiteral("CBFen"));
  row(0,
      {label(QStringLiteral("姓氏"), Xing), Xing, label(QStringLiteral("性别"), CBsex), CBsex,
       label(QStringLiteral("生日"), ComDate), ComDate, SYear, label(QStringLiteral("年"), SYear),
       SMonth, label(QStringLiteral("月"), SMonth), Sday, label(QStringLiteral("日"), Sday), Shour,
       label(QStringLiteral("时"), Shour), CBFen, label(QStringLiteral("分"), CBFen)});

  CBjin = Check(QStringLiteral("金"), QStringLiteral("五行包括金"));
  CBjin->setObjectName(QStringLiteral("CBjin"));
  CBMu = Check(QStringLiteral("木"), QStringLiteral("五行包括木"));
  CBMu->setObjectName(QStringLiteral("CBMu"));
  CBshui = Check(QStringLiteral("水"), QStringLiteral("五行包括水"));
  CBshui->setObjectName(QStringLiteral("CBshui"));
  CBhuo = Check(QStringLiteral("火"), QStringLiteral("五行包括火"));
  CBhuo->setObjectName(QStringLiteral("CBhuo"));
  CBTu = Check(QStringLiteral("土"), QStringLiteral("五行包括土"));
  CBTu->setObjectName(QStringLiteral("CBTu"));
  // The box's caption "第" is a label of its own: it also names the list after
  // it (a screen reader reads a list by its label, not by its own name), and a
  // click on it still toggles the box.
  CBzhishukongz = Check(QString(), QStringLiteral("固定名字中的一个字"));
  CBzhishukongz->setObjectName(QStringLiteral("CBzhishukongz"));
  CBdijizi =
      FixedList({QStringLiteral("第二字"), QStringLiteral("第三字")}, QStringLiteral("固定第几字"));
  CBdijizi->setObjectName(QStringLiteral("CBdijizi"));
  positionCaption_ = label(QStringLiteral("第"), CBdijizi);
  positionCaption_->installEventFilter(this);
  Gudingzi = Edit(QString(), QStringLiteral("固定为"), 40, 2);
  Gudingzi->setObjectName(QStringLiteral("Gudingzi"));
  // The caption belongs to all five boxes: each box's name begins with it.
  row(1, {label(QStringLiteral("五行包括"), CBjin), CBjin, CBMu, CBshui, CBhuo, CBTu,
          new QLabel(QStringLiteral("  ")), CBzhishukongz, positionCaption_, CBdijizi,
          label(QStringLiteral("固定为"), Gudingzi), Gudingzi});

  CBCode = FixedList({QStringLiteral("电脑全自动")}, QStringLiteral("优选方案"));
  CBCode->setObjectName(QStringLiteral("CBCode"));
  CBCode->setMinimumContentsLength(14);
  CBCode->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CBXingshi =
      FixedList({QStringLiteral("双字名"), QStringLiteral("单字名")}, QStringLiteral("名字形式"));
  CBXingshi->setObjectName(QStringLiteral("CBXingshi"));
  // Where the names come from: every pairing of characters of the favourable
  // stroke counts, or the reviewed table of chosen names.
  CBLaiyuan = FixedList({QStringLiteral("笔画组合"), QStringLiteral("精选佳名")},
                        QStringLiteral("名字来源"));
  CBLaiyuan->setObjectName(QStringLiteral("CBLaiyuan"));
  CBLaiyuan->setToolTip(
      QStringLiteral("笔画组合：吉利笔画的字两两相配，全数列出；精选佳名：从精选的名字里挑出"
                     "笔画吉利、读音顺口的，每个名字附寓意与出处"));
  row(2, {label(QStringLiteral("优选方案"), CBCode), CBCode,
          label(QStringLiteral("名字形式"), CBXingshi), CBXingshi,
          label(QStringLiteral("名字来源"), CBLaiyuan), CBLaiyuan});

  CBFeeXX = Check(QStringLiteral("只起"), QStringLiteral("只起"));
  CBFeeXX->setObjectName(QStringLiteral("CBFeeXX"));
  ZuidiFee = Edit(QStringLiteral("80"), QStringLiteral("只起多少分以上名字"), 36);
  ZuidiFee->setObjectName(QStringLiteral("ZuidiFee"));
  CBInitFee = Check(QStringLiteral("自动挑选"), QStringLiteral("自动挑选"));
  CBInitFee->setObjectName(QStringLiteral("CBInitFee"));
  CBInitFee->setChecked(true);
  Sorcss = Edit(QStringLiteral("95"), QStringLiteral("自动挑选多少分以上名字"), 36);
  Sorcss->setObjectName(QStringLiteral("Sorcss"));
  row(3, {CBFeeXX, ZuidiFee, label(QStringLiteral("分以上名字"), ZuidiFee),
          new QLabel(QStringLiteral("    ")), CBInitFee, Sorcss,
          label(QStringLiteral("分以上名字"), Sorcss)});

  auto* buttons = new QVBoxLayout;
  StartButton = new QPushButton(QStringLiteral("马上起名"));
  StartButton->setObjectName(QStringLiteral("StartButton"));
  StopButton = new QPushButton(QStringLiteral("停止起名"));
  StopButton->setObjectName(QStringLiteral("StopButton"));
  ExitButton = new QPushButton(QStringLiteral("退出软件"));
  ExitButton->setObjectName(QStringLiteral("ExitButton"));
  for (QPushButton* button : {StartButton, StopButton, ExitButton}) buttons->addWidget(button);
  buttons->addStretch(1);
  outer->addLayout(buttons);
  connect(StartButton, &QPushButton::clicked, this, Guarded(this, [this] { StartNaming(); }));
  connect(StopButton, &QPushButton::clicked, this, Guarded(this, [this] { StopNaming(); }));
  connect(ExitButton, &QPushButton::clicked, this, Guarded(this, [this] { ExitProgram(); }));
  PressOnEnter(panel, StartButton);
  return panel;
}

QWidget* TFrmQiming::BuildPanes() {
  auto* holder = new QWidget;
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Horizontal);

  // REbazi and MemoSuoyou are work panes nobody sees.
  auto* mainArea = new QWidget;
  auto* mainLayout = new QVBoxLayout(mainArea);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  MemoSuccess = Pane(QStringLiteral("起名结果"));
  MemoSuccess->setObjectName(QStringLiteral("MemoSuccess"));
  MemoSuccess->setPlainText(IntroductionLines().join(QChar(u'\n')));
  // Names are padded with blanks into columns: a face with half-width cells.
  MemoSuccess->setFont(PaddedTextFont());
  REbazi = Pane(QStringLiteral("八字"));
  REbazi->setObjectName(QStringLiteral("REbazi"));
  REbazi->setVisible(false);
  MemoSuoyou = Pane(QStringLiteral("名字交接"));
  MemoSuoyou->setObjectName(QStringLiteral("MemoSuoyou"));
  MemoSuoyou->setVisible(false);
  mainLayout->addWidget(MemoSuccess);
  mainLayout->addWidget(REbazi);
  mainLayout->addWidget(MemoSuoyou);

  ResultTabs = new QTabWidget;
  ResultTabs->setObjectName(QStringLiteral("ResultTabs"));
  GoodName = Pane(QStringLiteral("高分名字"));
  GoodName->setObjectName(QStringLiteral("GoodName"));
  QPalette palette = GoodName->palette();
  palette.setColor(QPalette::Text, QColor(0xD0, 0x00, 0x00));
  GoodName->setPalette(palette);
  GoodName->setFont(PaddedTextFont());
  ResultTabs->addTab(GoodName, QStringLiteral("高分名字"));

  splitter->addWidget(mainArea);
  splitter->addWidget(ResultTabs);
  splitter->setStretchFactor(0, 4);
  splitter->setStretchFactor(1, 1);
  // Wide enough for the introduction and a row of six names at the default size.
  splitter->setSizes({640, 140});
  layout->addWidget(splitter);
  return holder;
}

void TFrmQiming::BuildStatusBar() {
  StatusContact = new QLabel(kContactLine);
  StatusContact->setObjectName(QStringLiteral("StatusContact"));
  StatusContact->setFixedWidth(230);
  StatusMarquee = new Marquee(
      QStringLiteral("欢迎使用Zorvan起名软件，我们提供人工起名服务，按一次 200.00 起到满意为止!"));
  StatusMarquee->setObjectName(QStringLiteral("StatusMarquee"));
  StatusRun = new QLabel;
  StatusRun->setObjectName(QStringLiteral("StatusRun"));
  StatusRun->setAccessibleName(QStringLiteral("起名状态"));
  statusBar()->addWidget(StatusContact);
  statusBar()->addWidget(StatusRun);
  statusBar()->addWidget(StatusMarquee, 1);
}

void TFrmQiming::ConnectFieldEvents() {
  for (QWidget* field : {static_cast<QWidget*>(Xing), static_cast<QWidget*>(Gudingzi),
                         static_cast<QWidget*>(ZuidiFee), static_cast<QWidget*>(Sorcss)}) {
    field->installEventFilter(this);
  }
  connect(CBXingshi, &QComboBox::activated, this, Guarded(this, [this] { CBXingshiClick(); }));
  connect(CBFeeXX, &QCheckBox::clicked, this, Guarded(this, [this] { CBFeeXXClick(); }));

  // A chosen name's meaning and source: in a tooltip when pointed at, in the
  // status bar when the caret stands on it.
  for (QPlainTextEdit* pane : {MemoSuccess, GoodName}) {
    pane->viewport()->installEventFilter(this);
    connect(pane, &QPlainTextEdit::cursorPositionChanged, this, [this, pane] {
      const QString note = NoteAt(pane->textCursor());
      if (!note.isEmpty()) {
        statusBar()->showMessage(note);
      } else if (!statusBar()->currentMessage().isEmpty()) {
        statusBar()->clearMessage();
      }
    });
  }
}

QString TFrmQiming::NoteAt(const QTextCursor& cursor) {
  if (chosenNames_.empty()) return {};
  // Names stand between blanks: the grid pads them, the high-score list
  // holds one a line.
  const QString line = cursor.block().text();
  const int at = cursor.positionInBlock();
  qsizetype first = at;
  while (first > 0 && line[first - 1] != QChar(u' ')) --first;
  qsizetype last = at;
  while (last < line.size() && line[last] != QChar(u' ')) ++last;
  const QString name = line.mid(first, last - first);
  if (chosenNames_.find(name) == chosenNames_.end()) return {};
  // Pointing at a name must never end in an exception: a failed lookup shows nothing.
  try {
    return ChosenNote(name);
  } catch (const std::exception&) {
    return {};
  }
}

QString TFrmQiming::ChosenNote(const QString& listedName) {
  if (auto known = chosenNotes_.find(listedName); known != chosenNotes_.end()) return known->second;
  if (!lookup_) return {};
  const ListedChosenName& listed = chosenNames_.at(listedName);
  const std::optional<ChosenNameNote> note = LookUpChosenName(*lookup_, listed.given);
  const QString line =
      note ? FromGbk(ChosenNameLine(listed.surname + listed.given, *note)) : QString();
  chosenNotes_[listedName] = line;
  return line;
}

bool TFrmQiming::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip &&
      (watched == MemoSuccess->viewport() || watched == GoodName->viewport())) {
    auto* pane = watched == GoodName->viewport() ? GoodName : MemoSuccess;
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    const QString note = NoteAt(pane->cursorForPosition(at));
    if (note.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), note, pane->viewport());
    }
    return true;
  }
  if (watched == positionCaption_ && event->type() == QEvent::MouseButtonRelease &&
      CBzhishukongz->isEnabled()) {
    CBzhishukongz->toggle();
    return true;
  }
  if (event->type() == QEvent::FocusOut && !exiting_) {
    RunGuarded(this, [this, watched] {
      if (watched == Xing) {
        XingExit();
      } else if (watched == Gudingzi) {
        GudingziExit();
      } else if (watched == ZuidiFee) {
        ZuidiFeeExit();
      } else if (watched == Sorcss) {
        SorcssExit();
      }
    });
  }
  return QMainWindow::eventFilter(watched, event);
}

void TFrmQiming::RefreshIfSurname() {
  QString surname = Trimmed(Xing->text());
  if (!surname.isEmpty()) RefreshCombinations(surname);
}

void TFrmQiming::RefreshCombinations(const QString& surname) {
  if (refreshHook_) {
    refreshHook_(*this, surname);
    return;
  }
  if (!lookup_) return;
  NamingInputs inputs = ReadNamingInputs();
  inputs.Xing = ToGbk(surname);
  try {
    CombinationList list = zorvan::RefreshCombinations(*lookup_, inputs);
    nameFormCode_ = list.code;
    CBCode->clear();
    CBCode->addItems(FromGbkLines(list.items));
    CBCode->setCurrentIndex(list.selected);
  } catch (const std::exception& e) {
    lookup_->Close();
    ShowErrorReport(FromGbk(e.what()), this);
  }
}

NamingInputs TFrmQiming::ReadNamingInputs() const {
  NamingInputs inputs;
  inputs.Xing = ToGbk(Xing->text());
  inputs.CBsex = CBsex->currentIndex();
  inputs.CBjin = CBjin->isChecked();
  inputs.CBMu = CBMu->isChecked();
  inputs.CBshui = CBshui->isChecked();
  inputs.CBhuo = CBhuo->isChecked();
  inputs.CBTu = CBTu->isChecked();
  inputs.CBzhishukongz = CBzhishukongz->isChecked();
  inputs.CBdijizi = CBdijizi->currentIndex();
  inputs.Gudingzi = ToGbk(Gudingzi->text());
  inputs.CBXingshi = CBXingshi->currentIndex();
  inputs.CBLaiyuan = CBLaiyuan->currentIndex();
  inputs.CBFeeXX = CBFeeXX->isChecked();
  inputs.ZuidiFee = ToGbk(ZuidiFee->text());
  inputs.CBInitFee = CBInitFee->isChecked();
  inputs.Sorcss = ToGbk(Sorcss->text());
  for (int i = 0; i < CBCode->count(); ++i)
    inputs.CBCodeItems.push_back(ToGbk(CBCode->itemText(i)));
  inputs.CBCode = ToGbk(CBCode->currentText());
  return inputs;
}

void TFrmQiming::XingExit() { RefreshIfSurname(); }
void TFrmQiming::GudingziExit() { RefreshIfSurname(); }

void TFrmQiming::ZuidiFeeExit() {
  std::string text = Trim(ToGbk(ZuidiFee->text()));
  if (!text.empty() && !IsDecimalInteger(text)) ZuidiFee->setText(QStringLiteral("70"));
  RefreshIfSurname();
}

void TFrmQiming::SorcssExit() {
  std::string text = Trim(ToGbk(Sorcss->text()));
  if (!text.empty() && !IsDecimalInteger(text)) Sorcss->setText(QStringLiteral("95"));
}

void TFrmQiming::CBXingshiClick() {
  bool single = CBXingshi->currentIndex() == 1;
  if (single) {
    CBzhishukongz->setChecked(false);
    Gudingzi->clear();
  }
  CBzhishukongz->setEnabled(!single);
  CBdijizi->setEnabled(!single);
  RefreshIfSurname();
}

void TFrmQiming::CBFeeXXClick() { RefreshIfSurname(); }

void TFrmQiming::StartNaming() {
  RequireSoundDatabases({kNamingDb});
  // A run still in progress runs to its end first (unless it was stopped);
  // the new run clears the panes, so what the old one left queued is dropped.
  EndWorker(Leftovers::Drop);
  runShown_ = false;
  StatusRun->setText(QStringLiteral("正在起名……"));
  sink_ = std::make_unique<NamingEventBatcher>([this](std::vector<NamingEvent> events) {
    QMetaObject::invokeMethod(
        this,
        [this, events = std::move(events)]() mutable { QueueNamingEvents(std::move(events)); },
        Qt::QueuedConnection);
  });
  worker_ = std::make_unique<TMythread>(ReadNamingInputs(), ConnectionStringFor(kNamingDb),
                                        runFlag_, *sink_);
}

// To the user the listing is the run: the worker may long have finished while
// its rows are still being shown, so a stop also ends the listing at the next
// stop point (a group of nine) the window reaches.
void TFrmQiming::StopNaming() {
  runFlag_ = false;
  if (runShown_) return;
  stopRequested_ = true;
  stoppedByUser_ = true;
  QueueNamingEvents({});
}

bool TFrmQiming::NamingInProgress() const { return !runShown_; }

void TFrmQiming::EndWorker(Leftovers leftovers) {
  if (worker_) worker_->WaitFor();
  worker_.reset();
  sink_.reset();
  // Take in what the ended run handed over before anything new starts.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  if (leftovers == Leftovers::Drop) {
    namingEvents_.clear();
    runShown_ = true;
    stopRequested_ = false;
    stoppedByUser_ = false;
    dropUntilFinished_ = false;
  } else {
    ApplyNamingEvents(std::numeric_limits<size_t>::max());
  }
}

void TFrmQiming::WaitForNaming() { EndWorker(Leftovers::Show); }

// Rows arrive in batches, in the order the run wrote them. They are shown a
// slice at a time so the window keeps answering while a long listing fills;
// consecutive lines for one pane are appended in one go.
void TFrmQiming::QueueNamingEvents(std::vector<NamingEvent> events) {
  for (NamingEvent& event : events) namingEvents_.push_back(std::move(event));
  if (drainScheduled_ || namingEvents_.empty()) return;
  drainScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    drainScheduled_ = false;
    ApplyNamingEvents(kLinesPerSlice);
    if (!namingEvents_.empty()) QueueNamingEvents({});
  });
}

namespace {

// Lines for one pane, gathered as GBK bytes and shown with one conversion and
// one insertion: no work per line in the widget.
class PaneLinesBuffer {
 public:
  explicit PaneLinesBuffer(QPlainTextEdit* pane) : pane_(pane) {}
  void Add(const std::string& gbkLine) {
    if (!gbk_.empty()) gbk_ += '\n';
    gbk_ += gbkLine;
    ++lines_;
  }
  size_t Lines() const { return lines_; }
  // Names in the gathered lines: each carries its score in parentheses.
  long long Names() const { return std::count(gbk_.begin(), gbk_.end(), '('); }
  void Flush() {
    if (lines_ == 0) return;
    AppendPaneText(pane_, FromGbk(gbk_));
    gbk_.clear();
    lines_ = 0;
  }

 private:
  QPlainTextEdit* pane_;
  std::string gbk_;
  size_t lines_ = 0;
};

}  // namespace

void TFrmQiming::ApplyNamingEvents(size_t maxLines) {
  PaneLinesBuffer success(MemoSuccess);
  PaneLinesBuffer good(GoodName);
  auto flush = [&] {
    listedNames_ += success.Names();
    success.Flush();
    good.Flush();
  };
  for (; !namingEvents_.empty() && success.Lines() + good.Lines() < maxLines;
       namingEvents_.pop_front()) {
    const NamingEvent& event = namingEvents_.front();
    if (dropUntilFinished_ && event.kind != NamingEvent::Kind::Finished) continue;
    switch (event.kind) {
      case NamingEvent::Kind::ClearSuccess:
        flush();
        MemoSuccess->clear();
        listedNames_ = 0;
        chosenNames_.clear();
        chosenListing_.clear();
        chosenNotes_.clear();
        break;
      case NamingEvent::Kind::ClearGoodNames:
        flush();
        GoodName->clear();
        break;
      case NamingEvent::Kind::SuccessLine:
        success.Add(event.text);
        break;
      case NamingEvent::Kind::GoodName:
        good.Add(event.text);
        break;
      case NamingEvent::Kind::StopPoint:
        if (stopRequested_) {
          // The final flush of a run stopped here; the rest is not shown.
          if (!event.text.empty()) success.Add(event.text);
          dropUntilFinished_ = true;
        }
        break;
      case NamingEvent::Kind::ChosenName: {
        // The name as listed is surname, given name and "(NN分)"; no GBK
        // trail byte is '(', so the suffix starts at the first one.
        const QString name = FromGbk(event.text);
        const size_t suffix = event.text.find('(');
        chosenNames_[name] = {event.text.substr(0, suffix - event.given.size()), event.given};
        chosenListing_ << name;
        break;
      }
      case NamingEvent::Kind::Finished:
        flush();
        ShowRunEnd(stoppedByUser_);
        runShown_ = true;
        stopRequested_ = false;
        stoppedByUser_ = false;
        dropUntilFinished_ = false;
        break;
    }
  }
  flush();
}

// The listing from its top, and a word in the status bar on how it ended.
void TFrmQiming::ShowRunEnd(bool stopped) {
  for (QPlainTextEdit* pane : {MemoSuccess, GoodName}) {
    pane->moveCursor(QTextCursor::Start);
    pane->verticalScrollBar()->setValue(0);
    pane->horizontalScrollBar()->setValue(0);
  }
  // Moving the caret to the top is ours, not the user's: the status bar keeps
  // saying how the run ended rather than the first name's note.
  statusBar()->clearMessage();
  StatusRun->setText((stopped ? QStringLiteral("起名已停止，列出 %1 个名字")
                              : QStringLiteral("起名完成，共列出 %1 个名字"))
                         .arg(listedNames_));
}

void TFrmQiming::RememberDefaults() {
  defaults_.clear();
  for (QWidget* field : std::initializer_list<QWidget*>{
           Xing,   CBsex,     ComDate,   SYear,   SMonth,   Sday,          Shour,    CBFen,
           CBjin,  CBMu,      CBshui,    CBhuo,   CBTu,     CBzhishukongz, CBdijizi, Gudingzi,
           CBCode, CBXingshi, CBLaiyuan, CBFeeXX, ZuidiFee, CBInitFee,     Sorcss}) {
    FieldDefault state{field, {}, -1, {}, false, field->isEnabled()};
    if (auto* box = qobject_cast<QComboBox*>(field)) {
      for (int i = 0; i < box->count(); ++i) state.items << box->itemText(i);
      state.index = box->currentIndex();
      state.text = box->currentText();
    } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
      state.text = edit->text();
    } else if (auto* check = qobject_cast<QCheckBox*>(field)) {
      state.checked = check->isChecked();
    }
    defaults_.push_back(std::move(state));
  }
}

void TFrmQiming::RestoreDefaults() {
  for (const FieldDefault& state : defaults_) {
    if (auto* box = qobject_cast<QComboBox*>(state.field)) {
      box->clear();
      box->addItems(state.items);
      box->setCurrentIndex(state.index);
      if (box->isEditable()) box->setEditText(state.text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(state.field)) {
      edit->setText(state.text);
    } else if (auto* check = qobject_cast<QCheckBox*>(state.field)) {
      check->setChecked(state.checked);
    }
    state.field->setEnabled(state.enabled);
  }
}

// Starts over as the window opened: every field at its default, the
// introduction in the main pane and no high-score names. A listing is only
// given up when the user agrees.
void TFrmQiming::NewNaming() {
  const bool listed = NamingInProgress() || !GoodName->document()->isEmpty() ||
                      MemoSuccess->toPlainText() != IntroductionLines().join(QChar(u'\n'));
  if (listed &&
      !AskYesNo(QStringLiteral("新建起名"),
                QStringLiteral("新建起名会清除现有的名字和高分名字，确定要重新开始吗？"), this)) {
    return;
  }
  runFlag_ = false;
  EndWorker(Leftovers::Drop);
  RestoreDefaults();
  nameFormCode_ = 0;
  MemoSuccess->setPlainText(IntroductionLines().join(QChar(u'\n')));
  for (QPlainTextEdit* pane : {GoodName, REbazi, MemoSuoyou}) pane->clear();
  chosenNames_.clear();
  chosenListing_.clear();
  chosenNotes_.clear();
  StatusRun->clear();
  Xing->setFocus();
}

void TFrmQiming::SaveNaming() {
  if (Trim(ToGbk(MemoSuccess->toPlainText())).empty()) return;
  // A listing of chosen names is saved a name a line, each with its meaning
  // and source; the grid of a combination run as it stands.
  QStringList lines = MemoSuccess->toPlainText().split(QChar(u'\n'));
  if (!chosenListing_.isEmpty() && lookup_) {
    // Each name as listed, then its note; the notes of the whole listing in one query.
    const std::map<std::string, ChosenNameNote> notes = AllChosenNotes(*lookup_);
    lines.clear();
    for (const QString& name : chosenListing_) {
      const auto note = notes.find(chosenNames_.at(name).given);
      lines << (note == notes.end() ? name : FromGbk(ChosenNameLine(ToGbk(name), note->second)));
    }
  }
  SaveLinesAsGbkText(this, lines, Trimmed(Xing->text()));
}

void TFrmQiming::PageSetup() { printer_->PageSetup(this); }

void TFrmQiming::PrintNaming() {
  printer_->Print(this, MemoSuccess->toPlainText().split(QChar(u'\n')), Trimmed(Xing->text()));
}

void TFrmQiming::OpenNameAnalysisFromFields() {
  OpenNameAnalysis(this, Trimmed(Xing->text()), Trimmed(CBsex->currentText()), SYear->currentText(),
                   SMonth->currentText(), Sday->currentText(), Shour->currentText(),
                   CBFen->currentText(), ComDate->currentIndex());
}

void TFrmQiming::BuildBaziReportFromFields() {
  const BaziInputs inputs{ToGbk(Xing->text()),          ToGbk(SYear->currentText()),
                          ToGbk(SMonth->currentText()), ToGbk(Sday->currentText()),
                          ToGbk(Shour->currentText()),  ToGbk(CBFen->currentText()),
                          ToGbk(CBsex->currentText()),  ComDate->currentIndex()};
  ShowBaziReport(this, inputs, REbazi, Xing);
}

void TFrmQiming::OpenUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

void TFrmQiming::ExitProgram() {
  exiting_ = true;
  runFlag_ = false;
  lookup_.reset();
  connection_.reset();
  QApplication::quit();
  QFile::remove(QString::fromStdString(ProgramDirectory()) + QStringLiteral("Zorvan.ldb"));
  ProcessEndStep()();
}

void TFrmQiming::closeEvent(QCloseEvent* event) {
  event->accept();
  ExitProgram();
}

}  // namespace zorvan
