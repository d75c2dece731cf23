#pragma once
// The office: the program's main window and the hub of the game. Its picture
// scales with the screen, its labels show the company's figures, its hot spots
// open the other windows, its toolbar runs New, Open, Save and the business log
// and its order field takes the week's production order.
//
// The window is laid out in a design space of 1024 x 768: the area under the
// menu bar (the office surface) keeps that 4:3 shape, and every control is set
// from its design rectangle in proportion to the surface's present size.

#include <QImage>
#include <QMargins>
#include <QMainWindow>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "model/OfficeServices.h"
#include "platform/widgets/WindowKit.h"

class QAction;
class QLabel;
class QPainter;
class Canvas;
class HotSpotClass;
class MaskedField;
class MoviePlayer;
class RoundRectangle;

// The menu bar's items, as the office reaches them.
#define MARLET_OFFICE_MENU_ITEMS(X)                                                                   \
  X(HelpMenu) X(AppleAbout) X(UntitledMenu0) X(HelpWebSupport) X(HelpFeedback) X(UntitledMenu2)      \
  X(HelpMarletHelp) X(WorksheetsMenu) X(WorksheetsMarkets) X(WorksheetsWebDesign)                     \
  X(WorksheetsProgramming) X(WorksheetsAdvertising) X(WorksheetsSpreadsheets) X(WorksheetsDatabases) \
  X(WorksheetsSystems) X(WorksheetsNetworks) X(WorksheetsSoftware) X(WorksheetsHardware)             \
  X(WorksheetsSimulations) X(WorksheetsTheGame) X(UntitledMenu15) X(TheGameEvaluation)               \
  X(TheGameLog) X(TheGameBanking) X(TheGameAdvertising) X(TheGameAccounts) X(TheGameSales)           \
  X(TheGameProduction) X(TheGameStaffServices) X(TheGameMakingComputers) X(TheGameStrategy)          \
  X(GameMenu) X(GameTopTenCompanies) X(UntitledMenu4) X(GameBusinessLog) X(EditMenu)                 \
  X(EditPreferences) X(UntitledMenu5) X(EditClear) X(EditPaste) X(EditCopy) X(EditCut)               \
  X(UntitledMenu6) X(EditUndo) X(FileMenu) X(FileQuit) X(UntitledMenu7) X(FilePageSetup)             \
  X(UntitledMenu8) X(FileSaveAs) X(FileSave) X(UntitledMenu9) X(FileOpen) X(FileNew)

class Office1024Window : public platform::OneWindow<Office1024Window, QMainWindow>, public OfficeServices {
  Q_OBJECT
 public:
  // The one office is Office1024Window::instance(), created on first use.
  explicit Office1024Window(QWidget* parent = nullptr);
  ~Office1024Window() override;

  // Design size of the office surface.
  static constexpr int kDesignWidth = 1024;
  static constexpr int kDesignHeight = 768;

  // OfficeServices
  void Show() override;
  void Refresh() override;
  QString Title() const override;
  void SetTitle(const QString& title) override;
  qint64 Left() const override;
  qint64 Width() const override;
  void RefreshNewBtn() override;

  // The surface under the menu bar that carries the picture and the controls.
  QWidget* Surface() const { return m_Surface; }
  // Height of the office surface (the window's height less its menu bar).
  int ContentHeight() const;

  // Controls, looked up by name on every call; NilObject when missing.
  RoundRectangle* RoundRectangle1() const;
  HotSpotClass* SecretaryHotSpot() const;
  QLabel* MouseOverStaticText() const;
  HotSpotClass* PersonnelManagerHotSpot() const;
  HotSpotClass* ProductionManagerHotSpot() const;
  HotSpotClass* AccountantHotSpot() const;
  HotSpotClass* EmploymentHotSpot() const;
  HotSpotClass* BankHotSpot() const;
  HotSpotClass* MarketAnalystHotSpot() const;
  HotSpotClass* SalesMeetingHotSpot() const;
  HotSpotClass* ProductionHotSpot() const;
  HotSpotClass* MarketAnalysisHotSpot() const;
  HotSpotClass* FileHotSpot() const;
  HotSpotClass* NewspaperHotSpot() const;
  HotSpotClass* LaptopHotSpot() const;
  MaskedField* ProductionOrderEditField() const;
  QLabel* WeekStaticText() const;
  QLabel* StockStaticText() const;
  QLabel* UnitPriceStaticText() const;
  QLabel* CompanyWorthStaticText() const;
  QLabel* CompanyPositionStaticText() const;
  QLabel* StaffLevelStaticText() const;
  QLabel* MoraleStaticText() const;
  QLabel* ProductionPotentialStaticText() const;
  MoviePlayer* MoviePlayer1() const;
  HotSpotClass* StaffDBHotSpot() const;
  Canvas* OpenBtn() const;
  Canvas* SaveBtn() const;
  Canvas* LogBtn() const;
  Canvas* NewBtn() const;

  // The menu bar's items by name (the shell's shared menu bar); NilObject
  // when the bar or the item is missing.
#define MARLET_DECLARE_MENU_ACCESSOR(name) QAction* name() const;
  MARLET_OFFICE_MENU_ITEMS(MARLET_DECLARE_MENU_ACCESSOR)
#undef MARLET_DECLARE_MENU_ACCESSOR

  // Hot-spot handlers shared by every spot.
  void HotSpot_Open(HotSpotClass& spot);
  void HotSpot_MouseEnter(HotSpotClass& spot);
  void HotSpot_MouseExit(HotSpotClass& spot);
  bool HotSpot_MouseDown(HotSpotClass& spot, int x, int y);
  // What each spot opens.
  void SecretaryHotSpot_MouseUp(HotSpotClass& spot);
  void PersonnelManagerHotSpot_MouseUp(HotSpotClass& spot);
  void ProductionManagerHotSpot_MouseUp(HotSpotClass& spot);
  void AccountantHotSpot_MouseUp(HotSpotClass& spot);
  void EmploymentHotSpot_MouseUp(HotSpotClass& spot);
  void BankHotSpot_MouseUp(HotSpotClass& spot);
  void MarketAnalystHotSpot_MouseUp(HotSpotClass& spot);
  void SalesMeetingHotSpot_MouseUp(HotSpotClass& spot);
  void ProductionHotSpot_MouseUp(HotSpotClass& spot);
  void MarketAnalysisHotSpot_MouseUp(HotSpotClass& spot);
  void FileHotSpot_MouseUp(HotSpotClass& spot);
  void NewspaperHotSpot_MouseUp(HotSpotClass& spot);
  void LaptopHotSpot_MouseUp(HotSpotClass& spot);
  void StaffDBHotSpot_MouseUp(HotSpotClass& spot);

  // The order field.
  void ProductionOrderEditField_Open(MaskedField& field);
  bool ProductionOrderEditField_keyDown(MaskedField& field, const QString& key);

  // Toolbar buttons: the shared look, and each button's action at the press.
  void ToolbarBtn_Paint(Canvas& button, QPainter& g);
  void ToolbarBtn_MouseEnter(Canvas& button);
  void ToolbarBtn_MouseExit(Canvas& button);
  bool NewBtn_MouseDown(Canvas& button, int x, int y);
  bool OpenBtn_MouseDown(Canvas& button, int x, int y);
  bool SaveBtn_MouseDown(Canvas& button, int x, int y);
  bool LogBtn_MouseDown(Canvas& button, int x, int y);

  // The window's own events.
  bool Event_CancelClose(bool appQuitting);
  bool Event_MouseDown(int x, int y, Qt::KeyboardModifiers modifiers);
  bool Event_KeyDown(const QString& key);
  void Event_Paint(QPainter& g);
  void Event_Open();
  void Event_Resized();
  void initwindow();

  // Centres a window opened from the office over it and shows it modally.
  void RunCentred(QWidget* window) const;

  // Sizing rules, in whole pixels of the office surface.
  // The surface's rectangle on the screen at open, from the screen's
  // available area and the room that the window's frame and menu bar take
  // around the surface (chrome). Its width is the larger of 60 % of the
  // available width and the design width, but no more than the widest 4:3
  // surface whose whole frame fits the area; its height is 3/4 of its width.
  // The frame stands centred across the area, at the Part's height rule, and
  // wholly inside the area.
  static QRect OpeningGeometry(const QRect& available, const QMargins& chrome = QMargins());
  // The 4:3 size a surface of the present size is brought to.
  static QSize ProportionedSize(const QSize& present, int availableHeight);
  // The picture's rectangle on a surface of the given size: the design
  // size at the whole percentages that the controls are scaled by, so that
  // every box of the picture lies under its control. The picture's edges are
  // stretched over the sliver of under 1 % that is left at the right and
  // the bottom.
  static QRectF PictureRect(const QSize& surface);
  // Font size of a status label of the given height: height x 0.8, unrounded.
  static double StatusFontSize(int height);

  // The texts the status labels show for the present game. A price or worth
  // in a currency without a symbol shows the bare number.
  static QString WeekText();
  static QString UnitPriceText();
  static QString CompanyWorthText();

  // Per-window state.
  qint64 myID = 0;
  bool bIHaveBeenInited = false;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void UpdateStatusDisplay();
  void OpenMeeting(HotSpotClass& spot, qint64 kind);
  void OpenAdviser(HotSpotClass& spot, qint64 kind);
  template <class T>
  T* control(const char* name) const;
  const QPixmap& ScaledOffice(const QSize& size, qreal ratio);

  QWidget* m_Surface = nullptr;
  QPixmap m_Scaled;
  QSize m_ScaledFor;
  int m_Corrections = 0;
  int m_ChromeApplied = 0;  // menu bar height the window's height allows for
  QMargins m_FrameAssumed;  // the frame the opening size allowed for
  bool m_FrameSettled = false;
  int m_SettleTries = 0;
  bool m_Shown = false;
  void FitToMenuBar();
  void SettleFrame();
};
