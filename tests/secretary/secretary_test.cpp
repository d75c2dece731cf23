// The secretary's meeting: opened from the office, greeting by the hour and
// introducing herself once a run, answering typed questions, speaking them
// in her voice while her talking head moves, and leaving.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "model/GameFiles.h"
#include "model/Globals.h"
#include "office/HotSpotClass.h"
#include "model/StringResponder.h"
#include "secretary/SecretaryDialogWindow.h"
#include "secretary/TalkingHead.h"
#include "secretary/SecretaryFixture.h"
#include "platform/ProgramEnd.h"
#include "platform/Random.h"
#include "support/DamagedFiles.h"

namespace secretary_tests {
namespace {

const QString kIntroduction = QStringLiteral(
    "I'm Zovid Vivi your secretary. I will assist you with the day to day running of the company. "
    "You can also ask me questions to keep up to date with happenings around the factory.\n");
const QString kMissing = QStringLiteral("Error: Responses.txt not found.");
const QString kCannotHelp = QStringLiteral("I'm sorry, I can't help you with that just now.");

// The answers of the shipped file.
StringResponder shippedAnswers() {
  StringResponder all;
  all.LoadFromFile(kShippedResources + QStringLiteral("/Responses.txt"), QStringLiteral("/"), QStringLiteral("\t"));
  return all;
}

// Every answer the shipped file gives to a question: those of the keys the
// question contains.
QStringList keyedAnswers(const QString& question) {
  const StringResponder all = shippedAnswers();
  QStringList out;
  for (qsizetype i = 0; i < all.SearchFor().size(); ++i)
    if (!all.SearchFor().at(i).isEmpty() && question.contains(all.SearchFor().at(i), Qt::CaseInsensitive))
      out << Globals::WithCurrencySymbol(all.RespondWith().at(i));
  return out;
}

// The fallback answers of the shipped file.
QStringList fallbackAnswers() {
  const StringResponder all = shippedAnswers();
  QStringList out;
  for (const QString& a : all.RandomResponse()) out << Globals::WithCurrencySymbol(a);
  return out;
}

// A text as a Windows editor saves it "as Unicode": UTF-16, little end
// first, after its byte-order mark.
QByteArray utf16(const QByteArray& utf8) {
  const QString text = QString::fromUtf8(utf8);
  QByteArray out("\xFF\xFE");
  for (const QChar c : text) {
    out += char(c.unicode() & 0xFF);
    out += char(c.unicode() >> 8);
  }
  return out;
}

class MeetingTest : public SecretaryTest {
 protected:
  // Opens the meeting from the office's hot spot; script runs while it is shown.
  void Meet(std::function<void(SecretaryDialogWindow&)> script = {}) {
    runner.script.push_back([script](QWidget* w) {
      auto* meeting = qobject_cast<SecretaryDialogWindow*>(w);
      ASSERT_NE(meeting, nullptr);
      if (script) script(*meeting);
    });
    QTest::mouseClick(office->SecretaryHotSpot(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The meeting, opened without the office.
  SecretaryDialogWindow& Open() {
    SecretaryDialogWindow* w = SecretaryDialogWindow::instance();
    w->show();
    return *w;
  }
  static void Ask(SecretaryDialogWindow& w, const QString& question, Qt::Key key = Qt::Key_Return) {
    QTest::keyClicks(w.Entry(), question);
    QTest::keyClick(w.Entry(), key);
  }
};

TEST_F(MeetingTest, TheHotSpotOpensTheMeetingWithTheGreetingOfTheHour) {
  MakeOffice();
  office->move(100, 40);
  struct Case {
    int hour, minute;
    const char* greeting;
  };
  const Case cases[] = {{11, 59, "Good Morning"}, {12, 0, "Good Afternoon"}, {17, 59, "Good Afternoon"},
                        {18, 0, "Good Evening"},  {0, 30, "Good Morning"}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.greeting);
    SetHour(c.hour, c.minute);
    QString shown;
    QSize size;
    int left = 0;
    Meet([&](SecretaryDialogWindow& w) {
      shown = w.Discussion()->toPlainText();
      size = w.size();
      left = w.x();
      EXPECT_TRUE(w.MoviePlayer1()->isVisible());
    });
    // The introduction at the run's first meeting only.
    const QString rest = first ? kIntroduction : QStringLiteral("How can I help you?");
    EXPECT_EQ(shown, QString::fromUtf8(c.greeting) + QStringLiteral("\n\n") + rest);
    EXPECT_EQ(size, QSize(431, 321));
    EXPECT_EQ(left, platform::CentredLeft(100, 1024, 431));
    first = false;
  }
  EXPECT_EQ(runner.titles, QStringList(5, QStringLiteral("Secretary Meeting")));

  // A new game does not bring the introduction back.
  Globals::gsavegame = false;
  GameState::ExecuteNewGame();
  QString shown;
  Meet([&](SecretaryDialogWindow& w) { shown = w.Discussion()->toPlainText(); });
  EXPECT_EQ(shown, QStringLiteral("Good Morning\n\nHow can I help you?"));
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
}

TEST_F(MeetingTest, AnAnswerIsSpokenInHerVoiceWhileHerHeadMoves) {
  Preferences::SpeechOn = true;
  SecretaryDialogWindow& w = Open();
  TalkingHead* head = w.MoviePlayer1();
  ASSERT_TRUE(head->HasMovie());
  EXPECT_DOUBLE_EQ(head->Position(), 0.1);  // her resting face
  EXPECT_FALSE(head->IsPlaying());

  const QString question = QStringLiteral("How do I get a loan from the bank?");
  Ask(w, question);
  const QString answer = w.Discussion()->toPlainText();
  EXPECT_TRUE(keyedAnswers(question).contains(answer)) << answer.toStdString();
  EXPECT_EQ(w.Entry()->toPlainText(), QString());
  // Slot 3 unset: the default voice speaks the answer shown.
  EXPECT_EQ(speech.channelTexts(), QStringList{QStringLiteral("Kal: ") + answer});
  EXPECT_TRUE(w.Timer2()->isActive());
  EXPECT_TRUE(w.Timer2()->isSingleShot());
  EXPECT_TRUE(w.Timer1()->isActive());
  EXPECT_EQ(w.Timer1()->interval(), 500);
  EXPECT_FALSE(w.Timer1()->isSingleShot());

  w.Timer2_Action();
  EXPECT_TRUE(head->IsPlaying());
  w.Timer1_Action();  // still speaking
  EXPECT_TRUE(head->IsPlaying());
  speech.channels.back()->finished = true;
  w.Timer1_Action();
  EXPECT_FALSE(head->IsPlaying());
  EXPECT_DOUBLE_EQ(head->Position(), 0.1);
  EXPECT_TRUE(w.Timer1()->isActive());  // it polls on until the window closes

  // A second question while she speaks: a new answer on a new channel.
  speech.channels.back()->finished = false;
  Ask(w, QStringLiteral("what is my staff morale"), Qt::Key_Enter);
  EXPECT_EQ(speech.channels.size(), 2u);
  EXPECT_TRUE(speech.channels.front()->released);
  EXPECT_EQ(w.Speech().s->VoiceCount(), 3);
}

TEST_F(MeetingTest, HerVoiceIsTheChosenOneOrTheDefaultOrNone) {
  struct Case {
    const char* slot;
    QStringList voices;
    const char* defaultVoice;
    bool makesChannels;
    const char* speaks;  // the voice that speaks; "" for silence, timers off
  };
  const QStringList three = {"Alba", "Kal", "Slt"};
  const Case cases[] = {
      {"", three, "Kal", true, "Kal"},
      {"available voices", three, "Kal", true, "Kal"},
      {"ALBA", three, "Kal", true, "Alba"},
      {"Microsoft Zira", three, "Kal", true, "Kal"},  // a voice of another machine
      {"", three, "", true, ""},                      // no default voice
      {"Slt", three, "Kal", false, ""},               // a voice that gives no channel
      {"", {}, "", true, ""},                         // no speech on this machine
  };
  Preferences::SpeechOn = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " / " + c.defaultVoice);
    VoiceGlobals::voices[3] = QString::fromUtf8(c.slot);
    speech.voices = c.voices;
    speech.defaultVoice = QString::fromUtf8(c.defaultVoice);
    speech.makesChannels = c.makesChannels;
    speech.channels.clear();
    SecretaryDialogWindow& w = Open();
    Ask(w, QStringLiteral("Tell me about advertising"));
    EXPECT_EQ(w.Entry()->toPlainText(), QString());  // cleared with speech on, spoken or not
    const QString answer = w.Discussion()->toPlainText();
    if (*c.speaks) {
      EXPECT_EQ(speech.channelTexts(), QStringList{QString::fromUtf8(c.speaks) + QStringLiteral(": ") + answer});
      EXPECT_TRUE(w.Timer1()->isActive());
    } else {
      EXPECT_TRUE(speech.channelTexts().isEmpty());
      EXPECT_FALSE(w.Timer1()->isActive());
      EXPECT_FALSE(w.Timer2()->isActive());
      // Polling without a channel sees silence.
      w.Timer1_Action();
      EXPECT_FALSE(w.MoviePlayer1()->IsPlaying());
    }
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
}

TEST_F(MeetingTest, WithSpeechOffTheQuestionStaysAndNothingIsSaid) {
  Preferences::SpeechOn = false;
  SecretaryDialogWindow& w = Open();
  Ask(w, QStringLiteral("how do I save my game"));
  EXPECT_EQ(w.Entry()->toPlainText(), QStringLiteral("how do I save my game"));  // no line break typed
  EXPECT_TRUE(keyedAnswers(QStringLiteral("how do I save my game")).contains(w.Discussion()->toPlainText()));
  EXPECT_TRUE(speech.channels.empty());
  EXPECT_FALSE(w.Timer1()->isActive());
  // The Ask button asks the same question again; other keys type as usual.
  QTest::mouseClick(w.AskPushButton(), Qt::LeftButton);
  EXPECT_TRUE(keyedAnswers(QStringLiteral("how do I save my game")).contains(w.Discussion()->toPlainText()));
  QTest::keyClick(w.Entry(), Qt::Key_A);
  EXPECT_EQ(w.Entry()->toPlainText(), QStringLiteral("how do I save my gamea"));
  QTest::mouseClick(w.ContinuePushButton(), Qt::LeftButton);
  EXPECT_TRUE(w.IsClosed());
  EXPECT_EQ(speech.interruptCount(), 0);
}

TEST_F(MeetingTest, ContinueAndTheCloseBoxEachCutHerOff) {
  Preferences::SpeechOn = true;
  const std::function<void(SecretaryDialogWindow&)> leave[] = {
      [](SecretaryDialogWindow& w) { QTest::mouseClick(w.ContinuePushButton(), Qt::LeftButton); },
      [](SecretaryDialogWindow& w) { w.close(); },
      [](SecretaryDialogWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); },
  };
  for (const auto& how : leave) {
    speech.channels.clear();
    speech.spoken.clear();
    speech.interrupts.clear();
    QPointer<SecretaryDialogWindow> w = &Open();
    Ask(*w, QStringLiteral("what are stars"));
    ASSERT_EQ(speech.channels.size(), 1u);
    how(*w);
    EXPECT_TRUE(w.isNull() || w->IsClosed());
    EXPECT_EQ(speech.interruptCount(), 1);
    EXPECT_TRUE(speech.channels.front()->cutOff);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(speech.channels.front()->released);
  }
}

TEST_F(MeetingTest, WithoutHerAnswersTheProgramQuitsWithAFaultStatus) {
  UseResources(resources.path());  // no Responses.txt there
  MakeOffice();
  office->show();
  Globals::gsavegame = true;

  // Cancel at the save question: the program runs on, and no meeting shows.
  prompts.answers = {platform::Choice::Action, platform::Choice::Cancel};
  Meet();
  EXPECT_EQ(prompts.messages(),
            QStringList({kMissing, QStringLiteral("Do you want to save changes to your game before quitting?")}));
  EXPECT_TRUE(runner.titles.isEmpty());
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(office->isVisible());
  EXPECT_EQ(platform::exitStatus(), 0);
  EXPECT_EQ(SecretaryDialogWindow::existing(), nullptr);

  // Don't Save: the program ends with status 1.
  prompts.shown.clear();
  prompts.answers = {platform::Choice::Action, platform::Choice::Alternate};
  Meet();
  EXPECT_EQ(prompts.messages().size(), 2);
  EXPECT_TRUE(runner.titles.isEmpty());
  EXPECT_GE(quits, 1);
  EXPECT_EQ(platform::exitStatus(), 1);
  platform::setExitStatus(0);
}

// Her answers write amounts with "$"; she shows and says them in the
// player's currency, and under a code the game does not know the "$" stays,
// as in the worksheets.
TEST_F(MeetingTest, HerAmountsAreInThePlayersCurrency) {
  UseResources(resources.path());
  PutResource(QStringLiteral("Responses.txt"), "rent\tThe rent is $100 a week, $5,200 a year.\n\tPardon?\n");
  struct Case {
    qint64 code;
    const char* symbol;
    const char* shown;
  };
  const Case cases[] = {{0, "", "The rent is $100 a week, $5,200 a year."},
                        {1, "", "The rent is \u00a3100 a week, \u00a35,200 a year."},
                        {2, "", "The rent is \u20ac100 a week, \u20ac5,200 a year."},
                        {3, "Kr", "The rent is Kr100 a week, Kr5,200 a year."},
                        {3, "$", "The rent is $100 a week, $5,200 a year."},
                        {7, "Kr", "The rent is $100 a week, $5,200 a year."}};
  Preferences::SpeechOn = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.symbol);
    speech.channels.clear();
    SecretaryDialogWindow& w = Open();
    Ask(w, QStringLiteral("What is the RENT?"));
    EXPECT_EQ(w.Discussion()->toPlainText(), QString::fromUtf8(c.shown));
    EXPECT_EQ(speech.channelTexts(), QStringList{QStringLiteral("Kal: ") + QString::fromUtf8(c.shown)});
    Ask(w, QStringLiteral("and the weather?"));
    EXPECT_EQ(w.Discussion()->toPlainText(), QStringLiteral("Pardon?"));
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Globals::ccurrency = 0;
  Globals::currencysymbol.clear();
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
}

TEST_F(MeetingTest, AFileWithoutFallbacksIsToldAndSheSaysSheCannotHelp) {
  UseResources(resources.path());
  PutResource(QStringLiteral("Responses.txt"), "loan\tSee the bank about a loan.\r\n");
  Preferences::SpeechOn = true;
  SecretaryDialogWindow& w = Open();
  EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Responses.txt file corrupted.")}) << "told as it opens";
  prompts.shown.clear();
  Ask(w, QStringLiteral("what is the weather"));
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
  EXPECT_EQ(w.Discussion()->toPlainText(), kCannotHelp);
  EXPECT_EQ(speech.channelTexts(), QStringList{QStringLiteral("Kal: ") + kCannotHelp}) << "and says so";
  Ask(w, QStringLiteral(" and my LOAN?"));
  EXPECT_EQ(w.Discussion()->toPlainText(), QStringLiteral("See the bank about a loan."));

  // Without the clip the meeting goes on: the head neither plays nor moves.
  EXPECT_FALSE(w.MoviePlayer1()->HasMovie());
  w.Timer2_Action();
  w.Timer1_Action();
  EXPECT_FALSE(w.MoviePlayer1()->IsPlaying());
  EXPECT_EQ(w.MoviePlayer1()->Position(), 0.0);
  Preferences::SpeechOn = false;
}

// A teacher adds a line to her answers in a Windows editor: the line reads
// as it was written, and every other answer stays.
TEST_F(MeetingTest, AnAnswerAddedInAWindowsEditorIsHers) {
  QFile shipped(kShippedResources + QStringLiteral("/Responses.txt"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray original = shipped.readAll();
  const QString question = QStringLiteral("What is a quid?");
  ASSERT_TRUE(keyedAnswers(question).isEmpty());
  UseResources(resources.path());
  PutResource(QStringLiteral("Responses.txt"),
              original + "quid\tA quid is \xA3" "1, \x93one pound\x94 \x96 it\x92s slang.\r\n");
  SecretaryDialogWindow& w = Open();
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
  Ask(w, question);
  EXPECT_EQ(w.Discussion()->toPlainText(), QString::fromUtf8("A quid is £1, “one pound” – it’s slang."));
  for (const QString& other : {QStringLiteral("How do I get a loan?"), QStringLiteral("Qwerty zxcv?")}) {
    w.Entry()->clear();
    Ask(w, other);
    const QStringList drawn = keyedAnswers(other).isEmpty() ? fallbackAnswers() : keyedAnswers(other);
    EXPECT_TRUE(drawn.contains(w.Discussion()->toPlainText())) << w.Discussion()->toPlainText().toStdString();
  }
  EXPECT_TRUE(prompts.shown.empty());
}

// A random source that answers its draws from a script, 0 once it runs out.
class ScriptedDraws final : public platform::RandomSource {
 public:
  explicit ScriptedDraws(std::vector<qint64> script) : m_Script(std::move(script)) { platform::setRandom(this); }
  ~ScriptedDraws() override { platform::setRandom(nullptr); }
  qint64 lessThan(qint64) override { return m_Next < m_Script.size() ? m_Script[m_Next++] : 0; }
  double number() override { return 0.0; }

 private:
  std::vector<qint64> m_Script;
  std::size_t m_Next = 0;
};

// A "/" too many in her answers (an easy slip when editing them) leaves an
// empty answer: she never shows it, nor says it, but another answer of the
// question, or that she cannot help.
TEST_F(MeetingTest, SheNeverGivesAnEmptyAnswer) {
  UseResources(resources.path());
  PutResource(QStringLiteral("Responses.txt"),
              "loan\tSee the bank about a loan./\nprice\t/\n\t/Ask me about loans.\n");
  Preferences::SpeechOn = true;
  SecretaryDialogWindow& w = Open();
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
  const struct {
    const char* question;
    std::vector<qint64> draws;  // the first draws the empty answer
    QString shown;
  } asked[] = {
      {"How do I get a loan?", {1, 0}, QStringLiteral("See the bank about a loan.")},
      {"What is the weather?", {0, 0}, QStringLiteral("Ask me about loans.")},
      {"What is the price?", {0}, kCannotHelp},
  };
  QStringList said;
  for (const auto& a : asked) {
    SCOPED_TRACE(a.question);
    ScriptedDraws draws(a.draws);
    Ask(w, QString::fromUtf8(a.question));
    EXPECT_EQ(w.Discussion()->toPlainText(), a.shown);
    said << QStringLiteral("Kal: ") + a.shown;
    EXPECT_EQ(speech.channelTexts(), said);
  }
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
  Preferences::SpeechOn = false;
}

// A damaged answers file is told once a run; she answers every question with
// what could be read of it, and where that gives nothing, says she cannot
// help: the last-resort message never comes from her.
TEST_F(MeetingTest, ADamagedAnswerFileIsToldOnceARunAndEveryQuestionIsAnswered) {
  QFile shipped(kShippedResources + QStringLiteral("/Responses.txt"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray original = shipped.readAll();
  const QString corrupted = QStringLiteral("Responses.txt file corrupted.");
  // A question with the first key of the file, which its first half holds
  // too, and one with none of its keys.
  const QString firstKey = QString::fromUtf8(original.left(original.indexOf('\t'))).split(u'/').at(0);
  const QString keyed = QStringLiteral("Tell me about ") + firstKey;
  const QString unkeyed = QStringLiteral("Qwerty zxcv?");
  ASSERT_FALSE(keyedAnswers(keyed).isEmpty());
  ASSERT_TRUE(keyedAnswers(unkeyed).isEmpty());

  enum class Gives { FileAnswer, Fallback, CannotHelp };
  struct Case {
    const char* name;
    bool grown;        // the shipped file over and over, up to 50 MB
    QByteArray bytes;  // else the file's bytes
    Gives keyedGives, unkeyedGives;
    bool told = true;  // told as corrupted
  };
  const Case cases[] = {
      {"50 MB", true, {}, Gives::FileAnswer, Gives::Fallback},
      {"random bytes", false, testing_support::RandomBytes(64 * 1024), Gives::CannotHelp, Gives::CannotHelp},
      {"empty", false, QByteArray(), Gives::CannotHelp, Gives::CannotHelp},
      {"first half", false, original.left(original.size() / 2), Gives::FileAnswer, Gives::CannotHelp},
      // Not damaged: a line in Latin-1 or Windows-1252 reads as its editor
      // meant it, a form feed as a blank, a file saved as UTF-16 as itself.
      {"a Latin-1 line", false, original + "caf\xe9\tUn caf\xe9.\n", Gives::FileAnswer, Gives::Fallback, false},
      {"a Windows-1252 line first", false, "pound\tPrices are in \xA3, \x93" "dear\x94.\n" + original, Gives::FileAnswer,
       Gives::Fallback, false},
      {"a form feed", false, original + "\f\n", Gives::FileAnswer, Gives::Fallback, false},
      {"UTF-16", false, utf16(original), Gives::FileAnswer, Gives::Fallback, false},
  };
  UseResources(resources.path());
  Preferences::SpeechOn = false;
  const QString path = QDir(resources.path()).filePath(QStringLiteral("Responses.txt"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Globals::AnswerFileDamageTold = false;  // a new run
    if (c.grown) {
      ASSERT_TRUE(testing_support::WriteDamaged(path, testing_support::Damage::Huge, original));
    } else {
      QFile::remove(path);
      PutResource(QStringLiteral("Responses.txt"), c.bytes);
    }
    for (int meeting = 1; meeting <= 2; ++meeting) {
      SCOPED_TRACE(meeting);
      prompts.shown.clear();
      SecretaryDialogWindow& w = Open();
      EXPECT_EQ(prompts.messages(), meeting == 1 && c.told ? QStringList{corrupted} : QStringList());
      EXPECT_TRUE(w.isVisible());
      prompts.shown.clear();
      for (const auto& [question, gives] : {std::pair{keyed, c.keyedGives}, std::pair{unkeyed, c.unkeyedGives}}) {
        SCOPED_TRACE(question.toStdString());
        w.Entry()->clear();
        Ask(w, question);
        EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
        const QString answer = w.Discussion()->toPlainText();
        switch (gives) {
          case Gives::FileAnswer:
            EXPECT_TRUE(keyedAnswers(question).contains(answer)) << answer.toStdString();
            break;
          case Gives::Fallback:
            EXPECT_TRUE(fallbackAnswers().contains(answer)) << answer.toStdString();
            break;
          case Gives::CannotHelp:
            EXPECT_EQ(answer, kCannotHelp);
            break;
        }
      }
      w.close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// A teacher edits her answers between two meetings: the next meeting holds
// the edit, however small, and a damaged file is told once a run whether it
// is read afresh or as it was read before.
TEST_F(MeetingTest, AnEditedAnswersFileIsHersAtTheNextMeeting) {
  UseResources(resources.path());
  Preferences::SpeechOn = false;
  const QString corrupted = QStringLiteral("Responses.txt file corrupted.");
  const struct Meeting {
    const char* name;
    QByteArray file;
    const char* answer;  // to "what is a quid?"
    bool told;
  } meetings[] = {
      {"first", "quid\tA quid is one pound.\n\tPardon?\n", "A quid is one pound.", false},
      {"the answer edited, the same size", "quid\tA quid is one penny.\n\tPardon?\n", "A quid is one penny.", false},
      {"the key edited", "quiz\tA quiz has questions.\n\tPardon?\n", "Pardon?", false},
      {"the fallbacks deleted", "quid\tA quid is one pound.\n", "A quid is one pound.", true},
      {"as it was", "quid\tA quid is one pound.\n", "A quid is one pound.", false},
      {"damaged otherwise", "quid\tA quid is a coin.\n", "A quid is a coin.", false},
      {"mended", "quid\tA quid is one pound.\n\tPardon?\n", "A quid is one pound.", false},
  };
  for (const Meeting& m : meetings) {
    SCOPED_TRACE(m.name);
    QFile::remove(QDir(resources.path()).filePath(QStringLiteral("Responses.txt")));
    PutResource(QStringLiteral("Responses.txt"), m.file);
    prompts.shown.clear();
    SecretaryDialogWindow& w = Open();
    EXPECT_EQ(prompts.messages(), m.told ? QStringList{corrupted} : QStringList());
    Ask(w, QStringLiteral("what is a quid?"));
    EXPECT_EQ(w.Discussion()->toPlainText(), QString::fromUtf8(m.answer));
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace secretary_tests
