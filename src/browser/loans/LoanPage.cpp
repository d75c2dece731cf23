/*
 * Builds either loan page from its column of the form table. FormOf picks the column by page kind.
 * The constructor then places the heading, advice, panel, figures, captions, currency symbols,
 * buttons and link, moving the panel's parts by the column's shift. Opening fills the figures
 * through the derived page's UpdateDisplay, which uses ShowFigures. Submit and Reset go to the
 * derived page's actions.
 */
#include "browser/loans/LoanPage.h"

#include <stdexcept>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "browser/frame/BankingWindow.h"
#include "browser/frame/LinkClass.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Loans.h"
#include "platform/Numbers.h"
#include "platform/widgets/FormKit.h"

namespace {

constexpr Qt::Edges kLT = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kLTB = Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge;
constexpr Qt::Edges kLB = Qt::LeftEdge | Qt::BottomEdge;

const TextLook kText{.size = 12};
// Right alignment keeps each currency symbol at the right of its narrow box, toward its figure.
const TextLook kSymbol{.size = 12, .align = Qt::AlignRight};

// The form table: a column for each page.
struct Form {
  BrowserPageKind kind;
  const char* heading;
  const char* advice;  // the instructions beside the panel
  int adviceHeight;
  // A negative value moves the panel up: the repayment page's -2 puts the panel's top at 92
  // instead of 94.
  int panelShift;          // added to the top of the panel and its rows
  const char* amountName;  // the field the player types in
  const char* amountCaption;
  // Width and height of the amount caption, which is wider on the repayment page.
  QSize amountCaptionSize;
  const char* figureName;  // the fifth figure of the panel
  const char* figureCaption;
  int bankingLinkLeft;
  bool statusLine;  // "LoanStatus" under the advice
};

// Looked up by kind with the first match winning, so a second column of the same kind would never
// be reached.
const Form kForms[] = {
    {
        .kind = BrowserPageKind::LoanApplication,
        .heading = "Loan Application Form",
        .advice = "You need capital to buy computer parts, pay your employees and advertise your product in a "
                  "competitive market.\n\n"
                  "Remember that your profit margin must cover the interest on your loan each week.",
        .adviceHeight = 227,
        .panelShift = 0,
        .amountName = "LoanAmountEditField",
        .amountCaption = "Loan Amount",
        .amountCaptionSize = {100, 20},
        .figureName = "MaxLoanAmtEditField",
        .figureCaption = "Maximum Loan Allowed",
        .bankingLinkLeft = 115,
        .statusLine = true,
    },
    {
        .kind = BrowserPageKind::LoanRepayment,
        .heading = "Loan Repayment Form",
        .advice = "Repaying all or part of your loan will reduce your debt and your expenses.\n\n"
                  "It will, however, reduce your ability to buy computer parts and employ more staff.",
        .adviceHeight = 265,
        .panelShift = -2,
        .amountName = "RepayAmountEditField",
        .amountCaption = "Repayment Amount",
        .amountCaptionSize = {125, 21},
        .figureName = "LoanBalanceEditField",
        .figureCaption = "Current Loan Balance",
        .bankingLinkLeft = 118,
        .statusLine = false,
    },
};

// A linear search of the two columns. Any other kind throws std::out_of_range, so the LoanPage
// constructor fails for it before it makes a control.
const Form& FormOf(BrowserPageKind kind) {
  for (const Form& form : kForms)
    if (form.kind == kind) return form;
  throw std::out_of_range("loan page without a form");
}

// A control of the panel: name, place as the application page has it (the
// repayment page's panel stands a little higher), text.
struct Row {
  const char* name;
  platform::Place at;
  const char* text;
};

// Takes the place by value and moves only its top: {413, 159, 80, 22} with -2 becomes {413, 157,
// 80, 22}.
platform::Place shifted(platform::Place at, int dy) {
  at.top += dy;
  return at;
}

}  // namespace

LoanPage::LoanPage(BrowserPageKind kind) : BrowserPage(kind) {
  const Form& form = FormOf(kind);
  const int dy = form.panelShift;
  m_StaticText3 = AddLabel("StaticText3", {109, 63, 350, 24}, QString::fromUtf8(form.heading),
                           {.size = 16, .colour = QColor(0xC6, 0x00, 0x00), .align = Qt::AlignHCenter});
  m_StaticText11 = AddLabel("StaticText11", {42, 99, 164, form.adviceHeight}, QString::fromUtf8(form.advice),
                            {.size = 12, .multiLine = true}, kLTB);
  // Light top-left and dark bottom-right edges, one pixel wide, make the panel look raised.
  m_Rectangle5 = AddRectangle("Rectangle5", shifted({218, 94, 295, 279}, dy),
                              {QColor(0xEA, 0xEA, 0xEA), 1, QColor(0xF7, 0xF7, 0xF7), QColor(0x6C, 0x6C, 0x6C)}, kLT);
  AddLabel("StaticText4", shifted({228, 108, 150, 20}, dy), QStringLiteral("Current Capital Balance"), kText);

  // The figures, one under the other; only the amount can be typed in.
  auto figure = [&](const char* name, int top, const char* text) {
    return AddField(name, shifted({413, top, 80, 22}, dy), QString::fromLatin1(text), true);
  };
  m_CurrentCapitalEditField = figure("CurrentCapitalEditField", 107, "");
  // Made directly rather than through figure because it starts at "0", takes the form's own name,
  // and passes false where the figures pass true.
  m_AmountField = AddField(form.amountName, shifted({413, 159, 80, 22}, dy), QStringLiteral("0"), false);
  m_AmountField->setMaxLength(Rules::kLoanAmountLength);
  m_WeeklyPaymentsEditField = figure("WeeklyPaymentsEditField", 185, "0");
  m_InterestRateEditField = figure("InterestRateEditField", 211, "");
  m_FigureField = figure(form.figureName, 263, "");
  m_NewCapitalEditField = figure("NewCapitalEditField", 297, "");

  const QSize amount = form.amountCaptionSize;
  // Caption places are the application page's; the loop below shifts every one by the form's dy.
  const Row captions[] = {
      {"StaticText5", {260, 161, amount.width(), amount.height()}, form.amountCaption},
      {"StaticText6", {260, 187, 125, 20}, "Weekly Repayments"},
      {"StaticText7", {260, 213, 100, 20}, "Interest Rate"},
      {"StaticText8", {228, 265, 150, 20}, form.figureCaption},
      {"StaticText9", {228, 299, 150, 20}, "New Capital Balance"},
      {"StaticText10", {244, 135, 120, 20}, "Loan Details"},
  };
  for (const Row& c : captions) AddLabel(c.name, shifted(c.at, dy), QString::fromUtf8(c.text), kText);
  // The symbol boxes start empty; the StaticText*_Open calls below put in the currency symbol.
  auto symbol = [&](const char* name, int top) { return AddLabel(name, shifted({397, top, 10, 20}, dy), QString(), kSymbol); };
  m_StaticText12 = symbol("StaticText12", 162);
  m_StaticText13 = symbol("StaticText13", 188);
  m_StaticText14 = symbol("StaticText14", 265);
  m_StaticText15 = symbol("StaticText15", 297);
  m_StaticText16 = symbol("StaticText16", 108);
  // The per cent sign is a little wider than its box: it widens into the free room after it.
  platform::fitText(AddLabel("StaticText17", shifted({496, 213, 10, 20}, dy), QStringLiteral("%"), kText));
  // The buttons and the link are not shifted, so they stand in the same place on both pages.
  m_SubmitBevelButton = AddBevelButton("SubmitBevelButton", {433, 339, 60, 22}, QStringLiteral("Submit"));
  m_ResetBevelButton = AddBevelButton("ResetBevelButton", {361, 339, 60, 22}, QStringLiteral("Reset"));
  m_LinkClass2 = AddLink("LinkClass2", {form.bankingLinkLeft, Frame().home.y(), 90, 20}, QStringLiteral("Banking Page"),
                         kText, kLB);
  // Without a status line, m_StatusLine stays nullptr, and that is what StatusLine returns on the
  // repayment page.
  if (form.statusLine) m_StatusLine = AddLabel("LoanStatus", {42, 331, 163, 20}, QString(), kText);

  StaticText12_Open();
  StaticText13_Open();
  StaticText14_Open();
  StaticText15_Open();
  StaticText16_Open();

  // Handlers come after the texts, so that making the page runs none of them.
  connect(m_SubmitBevelButton, &QPushButton::clicked, this,
          [this] { platform::guard([this] { SubmitBevelButton_Action(); }); });
  connect(m_ResetBevelButton, &QPushButton::clicked, this,
          [this] { platform::guard([this] { ResetBevelButton_Action(); }); });
  // No guard is added here: LinkClass emits MouseUp from inside its own guard, and this
  // same-thread connection calls the handler directly.
  connect(m_LinkClass2, &LinkClass::MouseUp, this, [this](int x, int y) { LinkClass2_MouseUp(x, y); });
}

void LoanPage::Opening() {
  m_AmountField->setFocus();
  // Set before selectAll because setText moves the cursor to the end and drops any selection; with
  // "0" selected, the first key typed replaces it.
  m_AmountField->setText(QStringLiteral("0"));
  m_AmountField->selectAll();
  UpdateDisplay();
}

void LoanPage::CurrencyLabel_Open(QLabel* label) {
  // Under an unknown code the label keeps its empty text and its 10-pixel box.
  if (!Globals::KnownCurrency()) return;
  label->setText(Globals::CurrencySymbol());
  platform::fitText(label);
}

void LoanPage::StaticText12_Open() { CurrencyLabel_Open(m_StaticText12); }
void LoanPage::StaticText13_Open() { CurrencyLabel_Open(m_StaticText13); }
void LoanPage::StaticText14_Open() { CurrencyLabel_Open(m_StaticText14); }
void LoanPage::StaticText15_Open() { CurrencyLabel_Open(m_StaticText15); }
void LoanPage::StaticText16_Open() { CurrencyLabel_Open(m_StaticText16); }

void LoanPage::LinkClass2_MouseUp(int, int) { FollowTo<BankingWindow>(); }

void LoanPage::ShowFigures(qint64 figure) {
  // Both capital fields start equal here; a Submit rewrites only the new one, so the panel shows
  // the capital before and after.
  m_CurrentCapitalEditField->setText(platform::integerText(GameState::CurrentCapital));
  m_FigureField->setText(platform::integerText(figure));
  m_InterestRateEditField->setText(Rules::InterestRateText(GameState::LoanInterestRate));
  m_NewCapitalEditField->setText(platform::integerText(GameState::CurrentCapital));
}
