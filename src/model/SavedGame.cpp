#include "model/SavedGame.h"

#include <cmath>

#include <QLocale>

#include "model/Globals.h"
#include "model/Preferences.h"
#include "platform/Numbers.h"

namespace SavedGame {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The seven week records in the order of their lines.
using WeekRecord = GameState::WeekArray GameData::*;
constexpr WeekRecord kWeekRecords[] = {
    &GameData::WeeklyInterestCost,    &GameData::WeeklyProductionCost, &GameData::WeeklyRentCost,
    &GameData::WeeklyWageCost,        &GameData::WeeklyAdvertisingCost, &GameData::WeeklyMiscCosts,
    &GameData::WeeklySales};

// Hands out the member's lines in order, without their line ends. Past the
// end every line is "" and the reader notes that the member was short.
class LineReader {
 public:
  explicit LineReader(const QByteArray& data) : data_(data) {}

  QByteArray next() {
    if (pos_ >= data_.size()) {
      short_ = true;
      return {};
    }
    const qsizetype end = data_.indexOf('\n', pos_);
    QByteArray line;
    if (end < 0) {
      line = data_.mid(pos_);
      pos_ = data_.size();
    } else {
      line = data_.mid(pos_, end - pos_);
      pos_ = end + 1;
    }
    // A member edited on another system may end its lines with "\r\n".
    if (line.endsWith('\r')) line.chop(1);
    return line;
  }

  qint64 integer() { return platform::readInteger(HexDecode(next())); }
  double real() { return platform::readNumber(HexDecode(next())); }

  // Everything after the lines read so far: the business log and the one
  // line end written after it.
  QByteArray rest() const {
    if (pos_ >= data_.size()) return {};
    QByteArray text = data_.mid(pos_);
    if (text.endsWith('\n')) text.chop(1);
    return text;
  }

  bool wasShort() const { return short_; }

 private:
  const QByteArray& data_;
  qsizetype pos_ = 0;
  bool short_ = false;
};

// True when the text starts with a number: blanks, a sign, then a digit or a
// decimal point and a digit.
bool startsWithNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  if (i < text.size() && text[i] == u'.') ++i;
  return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

class MemberWriter {
 public:
  void plain(const QString& text) { line(text.toUtf8()); }
  void integer(qint64 value) { line(HexEncode(IntegerText(value))); }
  void real(double value) { line(HexEncode(RealText(value))); }
  void line(const QByteArray& bytes) {
    out_ += bytes;
    out_ += '\n';
  }
  QByteArray take() { return std::move(out_); }

 private:
  QByteArray out_;
};

}  // namespace

QByteArray HexEncode(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  QByteArray out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 0x0F];
  }
  return out;
}

QString HexDecode(const QByteArray& hex) {
  if (hex.size() % 2 != 0) return {};
  QByteArray bytes;
  bytes.reserve(hex.size() / 2);
  for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
    const int high = hexValue(hex[i]);
    const int low = hexValue(hex[i + 1]);
    if (high < 0 || low < 0) return {};
    bytes += static_cast<char>(high * 16 + low);
  }
  return QString::fromUtf8(bytes);
}

QString IntegerText(qint64 value) { return QString::number(value); }

QString RealText(double value) {
  if (std::isnan(value)) return QStringLiteral("0");
  if (std::isinf(value)) value = value > 0 ? platform::kNumberLimit : -platform::kNumberLimit;
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

GameData CaptureGame() {
  using namespace GameState;
  GameData g;
  g.CompanyName = Preferences::CompanyName;
  g.CurrentWeek = CurrentWeek;
  g.CurrentCapital = CurrentCapital;
  g.CurrentSales = CurrentSales;
  g.CurrentUnitSales = CurrentUnitSales;
  g.CurrentProductionCost = CurrentProductionCost;
  g.CurrentInterestCost = CurrentInterestCost;
  g.CurrentRentCost = CurrentRentCost;
  g.CurrentMiscCosts = CurrentMiscCosts;
  g.LoanBalance = LoanBalance;
  g.LoanMax = LoanMax;
  g.LoanInterestRate = LoanInterestRate;
  g.LoanWeek = LoanWeek;
  g.LoanTaken = LoanTaken;
  g.WeeklyInterestCost = WeeklyInterestCost;
  g.WeeklyProductionCost = WeeklyProductionCost;
  g.WeeklyRentCost = WeeklyRentCost;
  g.WeeklyWageCost = WeeklyWageCost;
  g.WeeklyAdvertisingCost = WeeklyAdvertisingCost;
  g.WeeklyMiscCosts = WeeklyMiscCosts;
  g.WeeklySales = WeeklySales;
  g.CurrentCompanyPosition = CurrentCompanyPosition;
  g.ApprenticeStaffLevel = ApprenticeStaffLevel;
  g.ProductionLineStaffLevel = ProductionLineStaffLevel;
  g.ManagerStaffLevel = ManagerStaffLevel;
  g.CurrentApprenticeWage = CurrentApprenticeWage;
  g.CurrentProductionLineWage = CurrentProductionLineWage;
  g.CurrentManagerWage = CurrentManagerWage;
  g.CurrentWageCost = CurrentWageCost;
  g.CurrentStaffCapability = CurrentStaffCapability;
  g.CurrentMorale = CurrentMorale;
  g.CurrentUnitPrice = CurrentUnitPrice;
  g.CurrentPriceFactor = CurrentPriceFactor;
  g.RandomEvents = RandomEvents;
  g.CurrentMarketingFactor = CurrentMarketingFactor;
  g.CurrentAdvertisingCost = CurrentAdvertisingCost;
  g.CurrentNewsStory = CurrentNewsStory;
  g.CurrentProductionPotential = CurrentProductionPotential;
  g.CurrentStock = CurrentStock;
  g.ProductionFailed = ProductionFailed;
  g.ProductionPassed = ProductionPassed;
  g.EventLog = EventLog;
  return g;
}

QByteArray WriteMember(const GameData& g) {
  MemberWriter w;
  QString name = g.CompanyName;
  name.replace(u'\r', u' ').replace(u'\n', u' ');
  w.plain(name);
  for (const qint64 v : {g.CurrentWeek, g.CurrentCapital, g.CurrentSales, g.CurrentUnitSales,
                         g.CurrentProductionCost, g.CurrentInterestCost, g.CurrentRentCost, g.CurrentMiscCosts,
                         g.LoanBalance, g.LoanMax})
    w.integer(v);
  w.real(g.LoanInterestRate);
  w.integer(g.LoanWeek);
  w.plain(Globals::Boolean2String(g.LoanTaken));
  for (qint64 week = 0; week < kStoredWeeks; ++week)
    for (const WeekRecord record : kWeekRecords) w.integer((g.*record)[week]);
  for (const qint64 v : {g.CurrentCompanyPosition, g.ApprenticeStaffLevel, g.ProductionLineStaffLevel,
                         g.ManagerStaffLevel, g.CurrentApprenticeWage, g.CurrentProductionLineWage,
                         g.CurrentManagerWage, g.CurrentWageCost, g.CurrentStaffCapability})
    w.integer(v);
  w.real(g.CurrentMorale);
  // The price is written with the picture "##0": for a whole number that is
  // its plain decimal text.
  w.integer(g.CurrentUnitPrice);
  w.real(g.CurrentPriceFactor);
  for (const qint64 week : g.RandomEvents) w.integer(week);
  w.real(g.CurrentMarketingFactor);
  for (const qint64 v : {g.CurrentAdvertisingCost, g.CurrentNewsStory, g.CurrentProductionPotential, g.CurrentStock})
    w.integer(v);
  for (qint64 week = 0; week < kStoredWeeks; ++week) {
    w.integer(g.ProductionFailed[week]);
    w.integer(g.ProductionPassed[week]);
  }
  w.plain(g.EventLog);
  return w.take();
}

std::optional<QByteArray> MemberToSave(const GameData& game) {
  QByteArray member = WriteMember(game);
  // The reader is the judge: a game is saved only when it opens again.
  if (!ReadMember(member)) return std::nullopt;
  return member;
}

std::optional<GameData> ReadMember(const QByteArray& member) {
  if (member.size() > kMemberLimit) return std::nullopt;
  LineReader in(member);
  GameData g;
  g.CompanyName = QString::fromUtf8(in.next());
  if (g.CompanyName.size() > kNameLimit) return std::nullopt;

  // The week says what every other line means: it must be a real week.
  const QString weekText = HexDecode(in.next());
  if (!startsWithNumber(weekText)) return std::nullopt;
  g.CurrentWeek = platform::readInteger(weekText);
  if (g.CurrentWeek < 0 || g.CurrentWeek > GameState::kWeeks) return std::nullopt;

  for (qint64* v : {&g.CurrentCapital, &g.CurrentSales, &g.CurrentUnitSales, &g.CurrentProductionCost,
                    &g.CurrentInterestCost, &g.CurrentRentCost, &g.CurrentMiscCosts, &g.LoanBalance, &g.LoanMax})
    *v = in.integer();
  g.LoanInterestRate = in.real();
  g.LoanWeek = in.integer();
  g.LoanTaken = Globals::String2Boolean(QString::fromUtf8(in.next()));
  for (qint64 week = 0; week < kStoredWeeks; ++week)
    for (const WeekRecord record : kWeekRecords) (g.*record)[week] = in.integer();
  for (qint64* v : {&g.CurrentCompanyPosition, &g.ApprenticeStaffLevel, &g.ProductionLineStaffLevel,
                    &g.ManagerStaffLevel, &g.CurrentApprenticeWage, &g.CurrentProductionLineWage,
                    &g.CurrentManagerWage, &g.CurrentWageCost, &g.CurrentStaffCapability})
    *v = in.integer();
  g.CurrentMorale = in.real();
  g.CurrentUnitPrice = in.integer();
  g.CurrentPriceFactor = in.real();
  for (qint64& week : g.RandomEvents) week = in.integer();
  g.CurrentMarketingFactor = in.real();
  for (qint64* v : {&g.CurrentAdvertisingCost, &g.CurrentNewsStory, &g.CurrentProductionPotential, &g.CurrentStock})
    *v = in.integer();
  for (qint64 week = 0; week < kStoredWeeks; ++week) {
    g.ProductionFailed[week] = in.integer();
    g.ProductionPassed[week] = in.integer();
  }
  // A member cut short lost part of the game: refuse it rather than fill the
  // company with zeros.
  if (in.wasShort()) return std::nullopt;
  const QByteArray log = in.rest();
  if (log.size() > kLogLimit) return std::nullopt;
  g.EventLog = QString::fromUtf8(log);
  return g;
}

void ApplyGame(const GameData& g) {
  using namespace GameState;
  GameStateDefaults();
  Preferences::CompanyName = g.CompanyName;
  CurrentWeek = g.CurrentWeek;
  GameDone = CurrentWeek == kWeeks;
  CurrentCapital = g.CurrentCapital;
  CurrentSales = g.CurrentSales;
  CurrentUnitSales = g.CurrentUnitSales;
  CurrentProductionCost = g.CurrentProductionCost;
  CurrentInterestCost = g.CurrentInterestCost;
  CurrentRentCost = g.CurrentRentCost;
  CurrentMiscCosts = g.CurrentMiscCosts;
  LoanBalance = g.LoanBalance;
  LoanMax = g.LoanMax;
  LoanInterestRate = g.LoanInterestRate;
  LoanWeek = g.LoanWeek;
  LoanTaken = g.LoanTaken;
  // Index 51 is not stored and keeps its start value, 0.
  for (qint64 week = 0; week < kStoredWeeks; ++week) {
    WeeklyInterestCost[week] = g.WeeklyInterestCost[week];
    WeeklyProductionCost[week] = g.WeeklyProductionCost[week];
    WeeklyRentCost[week] = g.WeeklyRentCost[week];
    WeeklyWageCost[week] = g.WeeklyWageCost[week];
    WeeklyAdvertisingCost[week] = g.WeeklyAdvertisingCost[week];
    WeeklyMiscCosts[week] = g.WeeklyMiscCosts[week];
    WeeklySales[week] = g.WeeklySales[week];
  }
  CurrentCompanyPosition = g.CurrentCompanyPosition;
  ApprenticeStaffLevel = g.ApprenticeStaffLevel;
  ProductionLineStaffLevel = g.ProductionLineStaffLevel;
  ManagerStaffLevel = g.ManagerStaffLevel;
  CurrentApprenticeWage = g.CurrentApprenticeWage;
  CurrentProductionLineWage = g.CurrentProductionLineWage;
  CurrentManagerWage = g.CurrentManagerWage;
  CurrentWageCost = g.CurrentWageCost;
  CurrentStaffCapability = g.CurrentStaffCapability;
  CurrentMorale = g.CurrentMorale;
  CreateMoraleDescription();
  CurrentUnitPrice = g.CurrentUnitPrice;
  CurrentPriceFactor = g.CurrentPriceFactor;
  RandomEvents = g.RandomEvents;
  CurrentMarketingFactor = g.CurrentMarketingFactor;
  CurrentAdvertisingCost = g.CurrentAdvertisingCost;
  // The story is an index into the stories loaded in this run.
  const bool knownStory =
      g.CurrentNewsStory >= 0 && g.CurrentNewsStory < static_cast<qint64>(Globals::NewsHeadlines.size());
  CurrentNewsStory = knownStory ? g.CurrentNewsStory : 0;
  CurrentProductionPotential = g.CurrentProductionPotential;
  // Part stock is not stored: the store holds what the potential needs.
  InitPartsInventory(CurrentProductionPotential);
  CurrentStock = g.CurrentStock;
  for (qint64 week = 0; week < kStoredWeeks; ++week) {
    ProductionFailed[week] = g.ProductionFailed[week];
    ProductionPassed[week] = g.ProductionPassed[week];
  }
  EventLog = g.EventLog;
  Globals::gsavegame = false;
}

}  // namespace SavedGame

namespace GameState {

void LoadGameCore(const SavedGame::GameData& game) {
  SavedGame::ApplyGame(game);
  Globals::GetOfficeWindow().Refresh();
}

}  // namespace GameState
