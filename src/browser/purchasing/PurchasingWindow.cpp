/*
 * Builds the parts purchase form and settles orders through the purchasing rules. The constructor
 * lays out eight part rows of quantity, cost, required and stock fields in Tab order, plus the
 * easy-order, capital, potential and unit-cost fields, and connects handlers before calling
 * Event_Open. A quantity change only colours the field and flags returns. An easy-order change
 * fills all eight quantities from Rules and shows a unit cost. Submit works out Total, checks it
 * against the capital, then checks returns against the stock, and only then applies the order and
 * refreshes this page and the office. FormReset, raised only during Reset, keeps easy ordering
 * still while Reset writes its zeros.
 */
#include "browser/purchasing/PurchasingWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"

namespace {

const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

// The rows of the form, part 0 (Monitor) first: the part's label and the
// label of the currency symbol before its unit price.
struct PartRow {
  const char* label;
  const char* text;
  const char* currency;
};
// Indexed by part number; the widget names do not follow row order, so row 7 uses StaticText27 and
// StaticText23.
const PartRow kRows[GameState::kParts] = {
    {"StaticText8", "Monitor", "StaticText10"},
    {"StaticText9", "Power Supply", "StaticText11"},
    {"StaticText12", "SIMMS", "StaticText13"},
    {"StaticText14", "Printed Circuit Boards", "StaticText15"},
    {"StaticText16", "Hard Disk", "StaticText17"},
    {"StaticText18", "Floppy Disk", "StaticText19"},
    {"StaticText20", "CDROM Drive", "StaticText21"},
    {"StaticText27", "I/O Components", "StaticText23"},
};
// Rows sit 23 pixels apart, with each label 4 pixels below its fields; row 2 gives a label top of
// 183 and a field top of 179.
int labelTop(qint64 row) { return 137 + 23 * int(row); }
int fieldTop(qint64 row) { return 133 + 23 * int(row); }

// The four columns of fields: left, width, alignment, read-only.
struct Column {
  const char* name;
  int left, width;
  Qt::Alignment align;
  bool readOnly;
};
// Only the quantity column is editable; cost, required and stock are shown read-only.
const Column kQty{"OrderQtyEditField", 294, 40, Qt::AlignLeft, false};
const Column kCost{"CostEditField", 353, 40, Qt::AlignLeft, true};
const Column kRequired{"RequiredEditField", 415, 30, Qt::AlignHCenter, true};
const Column kInStock{"InStockEditField", 469, 40, Qt::AlignHCenter, true};

// The column headings over the fields: two lines each.
struct Heading {
  const char* name;
  const char* text;
  int left, width;
};
// All four headings share top 102 and a 30-pixel height, enough for their two lines.
const Heading kHeadings[4] = {
    {"StaticText4", "Order\nQuantity", 285, 60},
    {"StaticText5", "Item\nCost", 347, 50},
    {"StaticText6", "Required\n/Computer", 400, 60},
    {"StaticText7", "Current\nStock", 459, 60},
};

constexpr const char* kHelvetica = "Helvetica";

const TextLook kField{.size = 12};
// Bold, centred and multi-line, used for the column headings and the captions on the left of the
// panel.
const TextLook kPanelBold{.size = 12, .align = Qt::AlignHCenter, .bold = true, .multiLine = true, .family = kHelvetica};

}  // namespace

PurchasingWindow::PurchasingWindow() : OneWindow(BrowserPageKind::Purchasing) {
  auto field = [this](const Column& c, qint64 row) {
    QLineEdit* f = AddField(c.name, {c.left, fieldTop(row), c.width, 22}, QStringLiteral("0"), c.readOnly,
                            {.size = 12, .align = c.align});
    // The row number is stored on the widget as the "Index" property, so a field can be matched to
    // its part.
    f->setProperty("Index", int(row));
    return f;
  };
  auto heading = [this](const Heading& h) { AddLabel(h.name, {h.left, 102, h.width, 30}, QString::fromUtf8(h.text), kPanelBold); };
  auto partLabel = [this](qint64 row) {
    AddLabel(kRows[row].label, {148, labelTop(row), 140, 16}, QString::fromUtf8(kRows[row].text),
             {.size = 12, .align = Qt::AlignRight, .family = kHelvetica});
  };
  // Each currency label is created empty and then filled by CurrencyLabel_Open.
  auto currencyLabel = [this](const char* name, const platform::Place& at) {
    QLabel* l = AddLabel(name, at, QString(), {.size = 12, .align = Qt::AlignRight, .family = kHelvetica});
    CurrencyLabel_Open(l);
    return l;
  };
  auto priceCurrency = [&](qint64 row) {
    // Placed at left 337 and 10 pixels wide, so it ends just before the cost field at 353.
    m_PriceCurrency[row] = currencyLabel(kRows[row].currency, {337, labelTop(row), 10, 16});
  };
  // Creates a row's cost, required and stock fields in that order, for the rows where they are
  // made together.
  auto costRequiredStock = [&](qint64 row) {
    m_CostEditField[row] = field(kCost, row);
    m_RequiredEditField[row] = field(kRequired, row);
    m_InStockEditField[row] = field(kInStock, row);
  };

  // The controls in the order of the form, which is the order of the Tab key.
  m_Rectangle5 = AddRectangle("Rectangle5", {42, 94, 485, 265},
                              {QColor(0xEA, 0xEA, 0xEA), 1, QColor(0xF7, 0xF7, 0xF7), QColor(0x6C, 0x6C, 0x6C)},
                              Qt::LeftEdge | Qt::TopEdge);
  m_EasyOrderEditField = AddField("EasyOrderEditField", {73, 125, 58, 22}, QStringLiteral("0"), false, kField);
  // Rules::kEasyOrderLength caps what the player can type in the easy-order field.
  m_EasyOrderEditField->setMaxLength(Rules::kEasyOrderLength);
  // All eight quantity fields come straight after easy order, so Tab runs down the quantity column
  // before reaching the read-only fields.
  for (qint64 i = 0; i < 8; ++i) m_OrderQtyEditField[i] = field(kQty, i);
  // Rows 0 and 1 are built piecemeal, interleaved with the headings, to keep the form's creation
  // order.
  m_CostEditField[0] = field(kCost, 0);
  m_InStockEditField[0] = field(kInStock, 0);
  for (int h = 0; h < 3; ++h) heading(kHeadings[h]);
  m_RequiredEditField[0] = field(kRequired, 0);
  heading(kHeadings[3]);
  m_CostEditField[1] = field(kCost, 1);
  m_RequiredEditField[1] = field(kRequired, 1);
  m_InStockEditField[1] = field(kInStock, 1);
  partLabel(0);
  partLabel(1);
  priceCurrency(0);
  priceCurrency(1);
  // Rows 2 to 6 follow one pattern: fields, then part label, then currency symbol.
  for (qint64 i = 2; i <= 6; ++i) {
    costRequiredStock(i);
    partLabel(i);
    priceCurrency(i);
  }
  costRequiredStock(7);
  // Its visibility, like the easy-order field's, is set in Opening from the preference.
  m_EasyOrderLabel = AddLabel("EasyOrderLabel", {58, 106, 90, 16}, QStringLiteral("EASY ORDER"),
                              {.size = 12, .align = Qt::AlignHCenter, .bold = true, .family = kHelvetica});
  priceCurrency(7);
  AddLabel("StaticText24", {58, 232, 90, 32}, QStringLiteral("Available\nCapital"), kPanelBold);
  m_CapitalEditField = AddField("CapitalEditField", {67, 260, 70, 22}, QString(), true, kField);
  m_StaticText25 = currencyLabel("StaticText25", {53, 263, 10, 16});
  AddLabel("StaticText26", {58, 297, 90, 32}, QStringLiteral("Production\nPotential"), kPanelBold);
  m_PotentialEditField = AddField("PotentialEditField", {67, 325, 70, 22}, QString(), true,
                                  {.size = 12, .align = Qt::AlignHCenter});
  partLabel(7);
  m_OrderStatusStaticText = AddLabel("OrderStatusStaticText", {406, 328, 113, 22}, QString(), kField);
  AddLabel("StaticText22", {268, 335, 63, 18}, QStringLiteral("Unit Cost"), kPanelBold);
  // Filled only by EasyOrderEditField_TextChange.
  m_UcostEF = AddField("ucostEF", {345, 328, 48, 22}, QString(), true, {.size = 12, .align = Qt::AlignHCenter});
  m_StaticText28 = currencyLabel("StaticText28", {331, 332, 10, 16});
  m_StaticText3 = AddLabel("StaticText3", {109, 63, 350, 24}, QStringLiteral("Purchase Request Form"),
                           {.size = 16, .colour = QColor(0xC6, 0x00, 0x00), .align = Qt::AlignHCenter});
  m_SubmitBevelButton = AddBevelButton("SubmitBevelButton", {377, 368, 60, 22}, QStringLiteral("Submit"));
  m_ResetBevelButton = AddBevelButton("ResetBevelButton", {305, 368, 60, 22}, QStringLiteral("Reset"));

  // Handlers come after the texts, so that making the page runs none of them.
  auto bind = [this](QLineEdit* f, auto handler) {
    // The handler lambda is copied into the connection and run inside platform::guard.
    connect(f, &QLineEdit::textChanged, this, [this, handler] { platform::guard([&] { handler(); }); });
  };
  bind(m_EasyOrderEditField, [this] { EasyOrderEditField_TextChange(); });
  // The row is captured by value, so each field reports its own index.
  for (qint64 i = 0; i < 8; ++i) bind(m_OrderQtyEditField[i], [this, i] { OrderQtyEditField_TextChange(i); });
  connect(m_SubmitBevelButton, &QPushButton::clicked, this, [this] { platform::guard([this] { SubmitBevelButton_Action(); }); });
  connect(m_ResetBevelButton, &QPushButton::clicked, this, [this] { platform::guard([this] { ResetBevelButton_Action(); }); });
  Event_Open();
}

void PurchasingWindow::Opening() {
  // The preference decides both whether easy ordering is visible and which field takes focus.
  const bool easy = Preferences::EasyOrderOption;
  m_EasyOrderEditField->setVisible(easy);
  m_EasyOrderLabel->setVisible(easy);
  QLineEdit* first = easy ? m_EasyOrderEditField : m_OrderQtyEditField[0];
  first->setFocus();
  // Writing "0" fires the field's text-change handling when it held anything else; for easy order
  // that rewrites all eight quantities.
  first->setText(QStringLiteral("0"));
  first->selectAll();
  // Refreshes the figures last, after any rewrite triggered above.
  UpdateDisplay();
}

void PurchasingWindow::CurrencyLabel_Open(QLabel* label) {
  // Any other code leaves the label empty.
  label->setText(Globals::CurrencySymbolFor(Globals::ccurrency));
  platform::fitText(label);
}

void PurchasingWindow::UpdateDisplay() {
  using namespace GameState;
  // Capital is formatted through the pattern "###,###,##0"; the other figures are plain integers.
  m_CapitalEditField->setText(platform::formatNumber(double(CurrentCapital), QStringLiteral("###,###,##0")));
  m_PotentialEditField->setText(platform::integerText(CurrentProductionPotential));
  // Quantities are left alone, so a refresh after Submit keeps whatever the player typed.
  for (qint64 i = 0; i < kParts; ++i) {
    m_CostEditField[i]->setText(platform::integerText(PartCost[i]));
    m_RequiredEditField[i]->setText(platform::integerText(RequiredParts[i]));
    m_InStockEditField[i]->setText(platform::integerText(PartsInventory[i]));
  }
}

void PurchasingWindow::OrderQtyEditField_TextChange(qint64 index) {
  QLineEdit* member = m_OrderQtyEditField[index];
  // A negative amount marks a return: the field turns red and the status warns.
  const bool returning = platform::readAmount(member->text()) < 0.0;
  platform::setColour(member, QPalette::Text, returning ? kRed : kBlack);
  // The status follows only the field edited last, so a return typed in row 0 loses its warning
  // once row 1 is changed to a positive number.
  if (returning)
    ShowStatus(m_OrderStatusStaticText, QStringLiteral("Returning Items!"), kRed);
  else
    ShowStatus(m_OrderStatusStaticText, QString(), kBlack);
}

void PurchasingWindow::EasyOrderEditField_TextChange() {
  // During Reset the quantities are being zeroed directly, so easy ordering must not refill them.
  if (FormReset) return;
  CalculateEasyOrder();
  // The parts cost is cut to a whole number before display.
  m_UcostEF->setText(platform::integerText(platform::truncToInteger(GameState::CalculatePartsCost())));
}

void PurchasingWindow::CalculateEasyOrder() {
  const qint64 computers = Rules::EasyOrderComputers(m_EasyOrderEditField->text());
  // Each write fires OrderQtyEditField_TextChange for any field whose text actually changes.
  for (qint64 i = 0; i < GameState::kParts; ++i)
    m_OrderQtyEditField[i]->setText(platform::integerText(Rules::EasyOrderQuantity(computers, i)));
}

Rules::PartQuantities PurchasingWindow::Quantities() const {
  Rules::PartQuantities order;
  // Cost, return check and processing all read through this, so all three see the same parsed
  // amounts.
  for (qint64 i = 0; i < GameState::kParts; ++i) order[i] = platform::readAmount(m_OrderQtyEditField[i]->text());
  return order;
}

bool PurchasingWindow::CalculateTotalOrderCost() {
  // Total is stored before the capital check, so it holds the latest cost even when the order is
  // refused.
  Total = Rules::PartsOrderCost(Quantities());
  return Rules::OrderWithinCapital(Total);
}

bool PurchasingWindow::VerifyReturn() { return Rules::ReturnsCovered(Quantities()); }

// Uses Total from the last CalculateTotalOrderCost, so that call must come first, as Submit makes
// it.
void PurchasingWindow::ProcessOrder() { Rules::ApplyPartsOrder(Quantities(), Total); }

void PurchasingWindow::SubmitBevelButton_Action() {
  // The capital test comes before the stock test; the first failure stops here with a red status
  // and a prompt, and nothing is applied.
  if (!CalculateTotalOrderCost()) {
    ShowStatus(m_OrderStatusStaticText, QStringLiteral("Order Rejected"), kRed);
    platform::prompts().ok(QStringLiteral("You do not have enough Capital to submit this order."));
    return;
  }
  if (!VerifyReturn()) {
    ShowStatus(m_OrderStatusStaticText, QStringLiteral("Return Rejected"), kRed);
    platform::prompts().ok(QStringLiteral("You do not have enough units in stock."));
    return;
  }
  ProcessOrder();
  ShowStatus(m_OrderStatusStaticText, QStringLiteral("Order Processed"), kBlack);
  // Shows the new capital and stock once the order is applied.
  UpdateDisplay();
  Globals::GetOfficeWindow().Refresh();
}

void PurchasingWindow::ResetBevelButton_Action() {
  // Raised before any field is written, and lowered by Lower's destructor on every exit from this
  // function, an exception included.
  FormReset = true;
  // Easy ordering comes back to life however the reset ends.
  struct Lower {
    bool& flag;
    ~Lower() { flag = false; }
  } lower{FormReset};
  // Written while FormReset is set, so EasyOrderEditField_TextChange returns at once and leaves
  // the quantities alone.
  m_EasyOrderEditField->setText(QStringLiteral("0"));
  for (qint64 i = 0; i < GameState::kParts; ++i) {
    QLineEdit* member = m_OrderQtyEditField[i];
    // A field that holds "0" already signals no change: its handling runs here.
    const bool changes = member->text() != QStringLiteral("0");
    member->setText(QStringLiteral("0"));
    if (!changes) OrderQtyEditField_TextChange(i);
  }
  // Redisplays capital, potential and the three read-only columns from the game state.
  UpdateDisplay();
}

void PurchasingWindow::CloseBevelButton_Action() {
  close();
  // The office is refreshed after the page closes.
  Globals::GetOfficeWindow().Refresh();
}
