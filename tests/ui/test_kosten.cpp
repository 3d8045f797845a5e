// Steps 2 and 3 through the window: the cost calculation behind "2. Calculate
// costs", the payment search behind "3b. Calculate compensation payment" with
// the hidden payment edit's change handler, the budget checks, and the budget
// sweep with its file in the current folder.
#include <QDir>
#include <QLocale>
#include <QtTest>
#include <cstdio>
#include <filesystem>

#include "common/testhilfen.h"
#include "economics/kosten.h"
#include "fensterhilfen.h"

using namespace talvenir;
using talvenir::test::aktiv;
using talvenir::test::Testfenster;
using talvenir::test::wiesenSetzen;

namespace {

const QString kEuro = QStringLiteral("\u20AC");

const QList<bool> kRegimeOffen(8, false);
const QList<bool> kKostenBereit = {true, true, false, false, false, false, false, false};
const QList<bool> kZahlungBereit = {true, true, true, false, false, false, false, false};
const QList<bool> kSimuliert(8, true);

// Picks an item of a list with the keyboard, as a user does.
void waehlen(Auswahlliste* liste, int index) {
  while (liste->itemIndex() < index) QTest::keyClick(liste, Qt::Key_Down);
  while (liste->itemIndex() > index) QTest::keyClick(liste, Qt::Key_Up);
}

// "Every year", "No second cut", "Last week of May".
void jaehrlichOhneZweitschnitt(TForm1& f) {
  waehlen(f.cmbGefJahre, 0);
  waehlen(f.cmbGefMonate, 0);
  waehlen(f.cmbgefWochen, 1);
}

// Replaces the text of an edit by typing, as a user does.
void eintippen(QLineEdit* edit, const QString& text) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

void klicken(QPushButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

// Three meadows of low yield: 29 cells (1.16 ha, size class 2), 10 cells
// (0.4 ha, class 1) and 500 cells (20 ha, class 3). The first three draws
// after the seed are 10, 10 and 53, so every year without a second cut, first
// cut in the last week of May, costs 110.162 + 60, 167.836 + 60 and
// 114.968 + 103 per hectare: 170.162, 227.836 and 217.968.
void dreiWiesen(Testfenster& f) {
  std::vector<TWiese> w(3);
  const std::int32_t zellen[] = {29, 10, 500};
  for (int i = 0; i < 3; ++i) {
    w[i].nr = i + 1;
    w[i].pixelzahl = zellen[i];
    w[i].flaeche = zellen[i] / 25.0;
    w[i].hoehe = 300;
    w[i].feuchte = 1;
    w[i].bodenzahl = 35;
  }
  wiesenSetzen(f.d(), w);
  f->wiesenanzeigen();
}

// Meadows with the given cost per hectare and area, shown in the table, and
// the window in Simulated, so that every state the handlers leave shows.
struct KostenFlaeche {
  double kosten;
  double flaeche;
};
void wiesenMitKosten(Testfenster& f, const std::vector<KostenFlaeche>& kf) {
  std::vector<TWiese> w(kf.size());
  for (std::size_t i = 0; i < kf.size(); ++i) {
    w[i].nr = static_cast<std::int32_t>(i + 1);
    w[i].kostenproha = kf[i].kosten;
    w[i].flaeche = kf[i].flaeche;
    w[i].kostengesamt = kf[i].kosten * kf[i].flaeche;
    w[i].regime = 1;  // a search clears every flag before it sets its own
  }
  wiesenSetzen(f.d(), w);
  f->wiesenanzeigen();
  f->schaltzustandAnwenden(Schaltzustand::Simuliert);
}

QStringList spalte(TForm1& f, int c) {
  QStringList s;
  for (int r = 1; r < f.StringGrid1->rowCount(); ++r) s << f.StringGrid1->cell(c, r);
  return s;
}

QList<int> flaggen(const Deklarationen& d) {
  QList<int> f;
  for (std::int32_t i = 1; i < d.anzahlwiesen; ++i) f << d.wiesen[static_cast<std::size_t>(i)].regime;
  return f;
}

QStringList regimeTexte(const QList<int>& flaggen) {
  QStringList t;
  for (int f : flaggen) t << (f == 1 ? "promoted" : "conventional");
  return t;
}

// What the user sees while a click runs: every message with the texts of
// the budget and payment edits at that moment, and every new text of the
// payment edit in the order this observer hears of it. It is connected after
// the window's change handler, so a text set inside that handler is heard
// before the text that started it: a nested change shows as "60", then "0".
struct Ablauf {
  QStringList meldungen;
  QStringList zahlungstexte;
  explicit Ablauf(Testfenster& f) {
    TForm1* fenster = f.fenster.get();
    f.meldungen.beimZeigen = [this, fenster](const test::Meldungsrekorder::Eintrag& e) {
      meldungen << QString::fromStdString(e.text) + " | budget " + fenster->txtBudget->text() + " | payment " +
                       fenster->txtAngebot->text();
    };
    QObject::connect(f->txtAngebot, &QLineEdit::textChanged, fenster,
                     [this](const QString& text) { zahlungstexte << text; });
  }
};

// Runs with the current folder set to a scratch folder.
struct ImOrdner {
  test::Arbeitsordner ordner;
  QString vorher = QDir::currentPath();
  ImOrdner() { QDir::setCurrent(QString::fromStdString(ordner.pfad())); }
  ~ImOrdner() { QDir::setCurrent(vorher); }
  std::string operator/(const std::string& name) const { return ordner / name; }
};

QStringList zeilen(const std::string& inhalt) {
  QStringList z = QString::fromStdString(inhalt).split(QStringLiteral("\r\n"));
  if (!z.isEmpty() && z.back().isEmpty()) z.pop_back();
  return z;
}

// A line of the sweep: regime, budget, total and payment in their widths, four
// blanks, then the flags.
QString konfigzeile(int jahre, int abstand, int woche, int budget, int summe, int angebot, const char* flaggen) {
  char kopf[64];
  std::snprintf(kopf, sizeof kopf, "%2d%2d%3d%8d%8d%5d    ", jahre, abstand, woche, budget, summe, angebot);
  return QString::fromLatin1(kopf) + QString::fromLatin1(flaggen);
}

// Restores the default locale when a test ends.
struct Gebietsschema {
  QLocale vorher = QLocale();
  explicit Gebietsschema(const QLocale& neu) { QLocale::setDefault(neu); }
  ~Gebietsschema() { QLocale::setDefault(vorher); }
};

}  // namespace

class TestKosten : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  // Regime, "2. Calculate costs", budget, "3b. Calculate compensation payment",
  // then a new regime and costs again, all through the widgets.
  void arbeitsablauf() {
    Testfenster f;
    QVERIFY(f.zeigen());
    dreiWiesen(f);
    QCOMPARE(aktiv(*f), kRegimeOffen);
    klicken(f->btnangebotberechnen);  // disabled: nothing happens
    QCOMPARE(f->Label1->text(), QStringLiteral("=> Payment per hectare"));

    jaehrlichOhneZweitschnitt(*f);
    klicken(f->btnberechnekosten);
    QCOMPARE(aktiv(*f), kKostenBereit);
    QVERIFY(!f.d().simuliert);
    QCOMPARE(f.d().mahdregime, (TMahdregime{1, 0, 0}));
    QCOMPARE(f.d().wiesen[1].kostenproha, 170.162);
    QCOMPARE(f.d().wiesen[1].kostengesamt, 197.38792);
    QCOMPARE(spalte(*f, 9), (QStringList{"170.16", "227.84", "217.97"}));
    QCOMPARE(spalte(*f, 10), (QStringList{"197.39", "91.13", "4359.36"}));
    QCOMPARE(spalte(*f, 7), (QStringList{"low", "low", "low"}));
    QCOMPARE(spalte(*f, 8), regimeTexte({0, 0, 0}));
    QCOMPARE(f.zustand->zufall.ziehungen, std::uint64_t{3});
    QCOMPARE(f->Label1->text(), QStringLiteral("=> Payment per hectare"));
    QCOMPARE(f->txtAngebot->text(), QStringLiteral("60"));

    // 217 euros bring in meadow 1 for 251.72; at 218 meadow 3 joins and the
    // total of 688.88 exceeds 500.
    eintippen(f->txtBudget, QStringLiteral("500"));
    klicken(f->btnangebotberechnen);
    QCOMPARE(aktiv(*f), kZahlungBereit);
    QVERIFY(!f.d().simuliert);
    QCOMPARE(f.d().budget, 500);
    QCOMPARE(f->txtAngebot->text(), QStringLiteral("217"));
    QCOMPARE(f.d().angebot, 217);
    QCOMPARE(f->Label1->text(), "=> Payment per hectare = " + kEuro + "217");
    QCOMPARE(f->lblGesamtkosten->text(), "Gesamtkosten sind: 251.72 " + kEuro);
    QCOMPARE(flaggen(f.d()), (QList<int>{1, 0, 0}));
    QCOMPARE(spalte(*f, 8), regimeTexte({1, 0, 0}));

    // A later step, then a new regime: the costs change, the last flags,
    // payment and captions stay until the payment is searched again.
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    waehlen(f->cmbGefJahre, 1);
    QCOMPARE(aktiv(*f), kRegimeOffen);
    QVERIFY(!f.d().simuliert);
    klicken(f->btnberechnekosten);
    QCOMPARE(aktiv(*f), kKostenBereit);
    QCOMPARE(f.d().mahdregime, (TMahdregime{2, 0, 0}));
    QCOMPARE(spalte(*f, 9), (QStringList{"306.13", "635.74", "285.95"}));
    QCOMPARE(spalte(*f, 8), regimeTexte({1, 0, 0}));
    QCOMPARE(f->Label1->text(), "=> Payment per hectare = " + kEuro + "217");
    QCOMPARE(f->lblGesamtkosten->text(), "Gesamtkosten sind: 251.72 " + kEuro);
    QCOMPARE(f->txtAngebot->text(), QStringLiteral("217"));

    QVERIFY(f.meldungen.eintraege.empty());
  }

  // A list without a choice: its message, then "No new cost calculations";
  // nothing the user sees changes.
  void fehlendeWahl_data() {
    QTest::addColumn<int>("jahre");
    QTest::addColumn<int>("monate");
    QTest::addColumn<int>("wochen");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("nothing chosen") << -1 << -1 << -1 << "Please select year";
    QTest::newRow("no second cut chosen") << 0 << -1 << 1 << "Please select month";
    QTest::newRow("no first cut chosen") << 2 << 3 << -1 << "Please select week";
  }

  void fehlendeWahl() {
    QFETCH(int, jahre);
    QFETCH(int, monate);
    QFETCH(int, wochen);
    QFETCH(QString, meldung);
    Testfenster f;
    QVERIFY(f.zeigen());
    dreiWiesen(f);
    // Rich soil low down: the yield class rule makes these high yield.
    for (int i : {1, 2}) {
      f.d().wiesen[static_cast<std::size_t>(i)].bodenzahl = 50;
      f.d().wiesen[static_cast<std::size_t>(i)].hoehe = 100;
    }
    for (TWiese& w : f.d().wiesen) w.kostenproha = w.kostengesamt = 12.5;
    f->wiesenanzeigen();
    f->StringGrid1->setCell(9, 2, QStringLiteral("typed"));
    const QList<QStringList> tabelle = {spalte(*f, 9), spalte(*f, 10), spalte(*f, 7)};
    f.d().mahdregime = {2, 1, 3};
    f.zustand->zufall.setzen(4711);
    f.zustand->zufall.ganz(10);

    waehlen(f->cmbGefJahre, jahre);
    waehlen(f->cmbGefMonate, monate);
    waehlen(f->cmbgefWochen, wochen);
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    klicken(f->btnberechnekosten);

    QCOMPARE(f.meldungen.eintraege, (std::vector<test::Meldungsrekorder::Eintrag>{{false, meldung.toStdString()},
                                                                                  {false, kKeineNeuenKosten}}));
    // The calculation got as far as meadow 1's yield class.
    QCOMPARE(f.zustand->zufall.randSeed, kKostenSaat);
    QCOMPARE(f.zustand->zufall.ziehungen, std::uint64_t{0});
    QCOMPARE(f.d().wiesen[1].ertrag, std::uint8_t{1});
    QCOMPARE(f.d().wiesen[2].ertrag, std::uint8_t{0});
    QCOMPARE(f.d().mahdregime, TMahdregime{});
    for (int i = 1; i <= 3; ++i) QCOMPARE(f.d().wiesen[static_cast<std::size_t>(i)].kostenproha, 12.5);
    QCOMPARE((QList<QStringList>{spalte(*f, 9), spalte(*f, 10), spalte(*f, 7)}), tabelle);
    QCOMPARE(aktiv(*f), kSimuliert);
    QVERIFY(f.d().simuliert);
  }

  // The click handler with the change handler it sets off: the order of the
  // messages and edit texts, and what both leave behind.
  void zahlung_data() {
    QTest::addColumn<QList<double>>("kostenUndFlaechen");  // cost, area, cost, area, ...
    QTest::addColumn<QString>("budgettext");
    QTest::addColumn<QStringList>("meldungen");
    QTest::addColumn<QStringList>("zahlungstexte");
    QTest::addColumn<int>("budget");
    QTest::addColumn<QString>("gezeigt");      // the payment in Label1
    QTest::addColumn<QString>("eingetragen");  // the payment edit afterwards
    QTest::addColumn<int>("angebot");
    QTest::addColumn<QString>("summe");
    QTest::addColumn<QList<int>>("flaggen");
    const QString zuKlein = QStringLiteral("Number must be > 1 | budget ");

    QTest::newRow("payment found") << QList<double>{100.0, 2, 150.5, 1, 200.25, 4} << "500" << QStringList{}
                                   << QStringList{"166"} << 500 << "166"
                                   << "166" << 166 << "498.00" << QList<int>{1, 1, 0};
    // A payment of 1 fits, 2 is the cap: 1 is used as it is.
    QTest::newRow("payment of 1") << QList<double>{0.0, 1, 1.5, 1} << "1000" << QStringList{} << QStringList{"1"}
                                  << 1000 << "1"
                                  << "1" << 1 << "1.00" << QList<int>{1, 0};
    // A payment of 1 would cost 3: the search finds 0, the edit puts 60 in
    // its place and takes the two meadows cheaper than 60.
    QTest::newRow("no payment affordable")
        << QList<double>{0.0, 3, 50.0, 1} << "2" << QStringList{zuKlein + "2 | payment 0"} << QStringList{"60", "0"}
        << 2 << "0"
        << "60" << 60 << "240.00" << QList<int>{1, 1};
    QTest::newRow("budget too small, then no payment affordable")
        << QList<double>{0.0, 1001} << "0" << QStringList{zuKlein + "0 | payment 60", zuKlein + "1000 | payment 0"}
        << QStringList{"60", "0"} << 1000 << "0"
        << "60" << 60 << "60060.00" << QList<int>{1};
    // The edit holds "60" already: its handler does not run and the search
    // alone sets flags and total.
    QTest::newRow("the payment the edit holds")
        << QList<double>{10.0, 1, 100.0, 1} << "60" << QStringList{} << QStringList{} << 60 << "60"
        << "60" << 0 << "60.00" << QList<int>{1, 0};
  }

  void zahlung() {
    QFETCH(QList<double>, kostenUndFlaechen);
    QFETCH(QString, budgettext);
    QFETCH(QStringList, meldungen);
    QFETCH(QStringList, zahlungstexte);
    QFETCH(int, budget);
    QFETCH(QString, gezeigt);
    QFETCH(QString, eingetragen);
    QFETCH(int, angebot);
    QFETCH(QString, summe);
    QFETCH(QList<int>, flaggen);

    Testfenster f;
    QVERIFY(f.zeigen());
    std::vector<KostenFlaeche> kf;
    for (qsizetype i = 0; i < kostenUndFlaechen.size(); i += 2)
      kf.push_back({kostenUndFlaechen[i], kostenUndFlaechen[i + 1]});
    wiesenMitKosten(f, kf);
    Ablauf protokoll(f);

    eintippen(f->txtBudget, budgettext);
    klicken(f->btnangebotberechnen);

    QCOMPARE(protokoll.meldungen, meldungen);
    QCOMPARE(protokoll.zahlungstexte, zahlungstexte);
    QCOMPARE(f.d().budget, budget);
    QCOMPARE(f->txtBudget->text(), QString::number(budget));
    QCOMPARE(f->Label1->text(), "=> Payment per hectare = " + kEuro + gezeigt);
    QCOMPARE(f->txtAngebot->text(), eingetragen);
    QCOMPARE(f.d().angebot, angebot);
    QCOMPARE(f->lblGesamtkosten->text(), "Gesamtkosten sind: " + summe + " " + kEuro);
    QCOMPARE(::flaggen(f.d()), flaggen);
    QCOMPARE(spalte(*f, 8), regimeTexte(flaggen));
    QCOMPARE(aktiv(*f), kZahlungBereit);
    QVERIFY(!f.d().simuliert);
  }

  // A second search that finds the same payment leaves the edit's text, so
  // its handler does not run; the search alone gives the same flags and total.
  void gleicheZahlungZweimal() {
    Testfenster f;
    QVERIFY(f.zeigen());
    wiesenMitKosten(f, {{100.0, 2}, {150.5, 1}, {200.25, 4}});
    klicken(f->btnangebotberechnen);  // 1000 affords the cap less one: 200
    Ablauf protokoll(f);
    f.d().angebot = -7;  // only the change handler writes it
    f->StringGrid1->setCell(8, 3, QStringLiteral("typed"));
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);

    klicken(f->btnangebotberechnen);

    QVERIFY(protokoll.zahlungstexte.isEmpty());
    QVERIFY(protokoll.meldungen.isEmpty());
    QCOMPARE(f.d().angebot, -7);
    QCOMPARE(f->txtAngebot->text(), QStringLiteral("200"));
    QCOMPARE(f->Label1->text(), "=> Payment per hectare = " + kEuro + "200");
    QCOMPARE(f->lblGesamtkosten->text(), "Gesamtkosten sind: 600.00 " + kEuro);
    QCOMPARE(flaggen(f.d()), (QList<int>{1, 1, 0}));
    QCOMPARE(spalte(*f, 8), regimeTexte({1, 1, 0}));  // the table was refreshed
    QCOMPARE(aktiv(*f), kZahlungBereit);
  }

  // The budget edit: 1 or less is replaced by 1000; what is no whole number
  // ends the click in the error box and changes nothing else.
  void budgettexte_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fehler");  // the error box, or empty
    QTest::addColumn<bool>("ersetzt");    // "Number must be > 1" and 1000
    QTest::addColumn<QString>("zahlung");
    QTest::newRow("1") << "1"
                       << "" << true << "200";
    QTest::newRow("0") << "0"
                       << "" << true << "200";
    QTest::newRow("-5") << "-5"
                        << "" << true << "200";
    QTest::newRow("2") << "2"
                       << "" << false << "100";
    QTest::newRow("letters") << "abc"
                             << "'abc' is not a valid integer value." << false << "";
    QTest::newRow("a fraction") << "12.5"
                                << "'12.5' is not a valid integer value." << false << "";
    QTest::newRow("empty") << ""
                           << "'' is not a valid integer value." << false << "";
    QTest::newRow("beyond 32 bits") << "2147483648"
                                    << "'2147483648' is not a valid integer value." << false << "";
  }

  void budgettexte() {
    QFETCH(QString, text);
    QFETCH(QString, fehler);
    QFETCH(bool, ersetzt);
    QFETCH(QString, zahlung);
    Testfenster f;
    QVERIFY(f.zeigen());
    // Costs 100.0, 150.5 and 200.25 on 2, 1 and 4 ha: a budget of 2 affords
    // 100 (no meadow joins), one of 1000 the cap less one, 200.
    wiesenMitKosten(f, {{100.0, 2}, {150.5, 1}, {200.25, 4}});
    f.d().budget = 777;
    f->txtAngebot->setText(QStringLiteral("166"));  // an earlier payment: total 498
    f->Label1->setText(QStringLiteral("=> Payment per hectare = \u20AC166"));
    const QList<int> flaggenVorher = flaggen(f.d());
    f.meldungen.eintraege.clear();

    eintippen(f->txtBudget, text);
    klicken(f->btnangebotberechnen);

    if (!fehler.isEmpty()) {
      QCOMPARE(f.meldungen.eintraege, (std::vector<test::Meldungsrekorder::Eintrag>{{true, fehler.toStdString()}}));
      QCOMPARE(f.d().budget, 777);
      QCOMPARE(f->txtBudget->text(), text);
      QCOMPARE(f->txtAngebot->text(), QStringLiteral("166"));
      QCOMPARE(f->Label1->text(), QStringLiteral("=> Payment per hectare = \u20AC166"));
      QCOMPARE(f.d().gesamtkosten, 498.0);
      QCOMPARE(flaggen(f.d()), flaggenVorher);
      QCOMPARE(aktiv(*f), kSimuliert);
      QVERIFY(f.d().simuliert);
      return;
    }
    if (ersetzt) {
      QCOMPARE(f.meldungen.texte(), std::vector<std::string>{"Number must be > 1"});
      QCOMPARE(f->txtBudget->text(), QStringLiteral("1000"));
      QCOMPARE(f.d().budget, 1000);
    } else {
      QVERIFY(f.meldungen.eintraege.empty());
      QCOMPARE(f->txtBudget->text(), text);
      QCOMPARE(f.d().budget, text.toInt());
    }
    QCOMPARE(f->Label1->text(), "=> Payment per hectare = " + kEuro + zahlung);
    QCOMPARE(f->txtAngebot->text(), zahlung);
    QCOMPARE(aktiv(*f), kZahlungBereit);
  }

  // The total's caption and the table take the locale's decimal separator.
  void dezimaltrennzeichen() {
    Gebietsschema schema(QLocale(QLocale::German, QLocale::Germany));
    Testfenster f;
    QVERIFY(f.zeigen());
    dreiWiesen(f);
    jaehrlichOhneZweitschnitt(*f);
    klicken(f->btnberechnekosten);
    eintippen(f->txtBudget, QStringLiteral("500"));
    klicken(f->btnangebotberechnen);
    QCOMPARE(f->lblGesamtkosten->text(), "Gesamtkosten sind: 251,72 " + kEuro);
    QCOMPARE(f->Label1->text(), "=> Payment per hectare = " + kEuro + "217");
    QCOMPARE(spalte(*f, 9).front(), QStringLiteral("170,16"));
    QCOMPARE(spalte(*f, 10).front(), QStringLiteral("197,39"));
  }

  // The sweep, called directly: 20 budgets of ten lines appended to
  // "konfigs.txt" in the current folder, for the regime of the lists.
  void budgetreihe() {
    ImOrdner ordner;
    test::dateiSchreiben(ordner / "konfigs.txt", "earlier line\r\n");
    Testfenster f;
    QVERIFY(f.zeigen());
    dreiWiesen(f);
    jaehrlichOhneZweitschnitt(*f);
    klicken(f->btnberechnekosten);
    eintippen(f->txtBudget, QStringLiteral("500"));
    klicken(f->btnangebotberechnen);
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);

    f->writekonfigClick(nullptr);

    QVERIFY(f.meldungen.eintraege.empty());
    const QStringList z = zeilen(test::dateiLesen(ordner / "konfigs.txt"));
    QCOMPARE(z.size(), 201);
    QCOMPARE(z[0], QStringLiteral("earlier line"));
    // 1,000 and 4,000 afford 217 for meadow 1 alone (251.72); from 9,000 on
    // the cap 228 stops the search at 227 with meadows 1 and 3 (4803.32).
    for (int k = 1; k <= 20; ++k) {
      const QString erwartet = k <= 2 ? konfigzeile(1, 0, 0, k * k * 1000, 252, 217, " 1 0 0")
                                      : konfigzeile(1, 0, 0, k * k * 1000, 4803, 227, " 1 0 1");
      for (int lauf = 0; lauf < 10; ++lauf) QCOMPARE(z[1 + 10 * (k - 1) + lauf], erwartet);
    }
    QCOMPARE(z[1], QStringLiteral(" 1 0  0    1000     252  217     1 0 0"));
    // The window after the sweep: costs ready; the payment of the last search
    // through the window stays in the edit, the label and `angebot`.
    QCOMPARE(aktiv(*f), kKostenBereit);
    QVERIFY(!f.d().simuliert);
    QCOMPARE(f.d().budget, 400000);
    QCOMPARE(flaggen(f.d()), (QList<int>{1, 0, 1}));
    QCOMPARE(f->txtBudget->text(), QStringLiteral("500"));
    QCOMPARE(f->txtAngebot->text(), QStringLiteral("217"));
    QCOMPARE(f.d().angebot, 217);
    QCOMPARE(f->Label1->text(), "=> Payment per hectare = " + kEuro + "217");
  }

  // Without a regime every run shows both messages, keeps the costs and
  // writes a line of zeros for the regime.
  void budgetreiheOhneRegime() {
    ImOrdner ordner;
    test::dateiSchreiben(ordner / "konfigs.txt", "");
    Testfenster f;
    QVERIFY(f.zeigen());
    wiesenMitKosten(f, {{0.0, 1}, {200.0, 1}});
    f->schaltzustandAnwenden(Schaltzustand::ZahlungBereit);

    f->writekonfigClick(nullptr);

    std::vector<std::string> erwartet;
    for (int i = 0; i < 200; ++i) {
      erwartet.push_back("Please select year");
      erwartet.push_back(kKeineNeuenKosten);
    }
    QCOMPARE(f.meldungen.texte(), erwartet);
    const QStringList z = zeilen(test::dateiLesen(ordner / "konfigs.txt"));
    QCOMPARE(z.size(), 200);
    // The old costs: 199 on meadow 1 below the cap of 200, for every budget.
    QCOMPARE(z.front(), konfigzeile(0, 0, 0, 1000, 199, 199, " 1 0"));
    QCOMPARE(z.back(), konfigzeile(0, 0, 0, 400000, 199, 199, " 1 0"));
    QCOMPARE(f.d().wiesen[2].kostenproha, 200.0);
    QCOMPARE(aktiv(*f), kZahlungBereit);
  }

  // The sweep never creates its file: a missing one ends it in the error box
  // before anything is computed.
  void budgetreiheOhneDatei() {
    ImOrdner ordner;
    Testfenster f;
    QVERIFY(f.zeigen());
    dreiWiesen(f);
    jaehrlichOhneZweitschnitt(*f);
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    f.zustand->zufall.setzen(4711);
    f.zustand->zufall.ganz(10);
    const std::uint32_t zufallVorher = f.zustand->zufall.randSeed;

    f->writekonfigClick(nullptr);

    QCOMPARE(f.meldungen.eintraege, (std::vector<test::Meldungsrekorder::Eintrag>{{true, "File not found."}}));
    QVERIFY(!std::filesystem::exists(ordner / "konfigs.txt"));
    QCOMPARE(f.d().budget, 0);
    QCOMPARE(f.d().wiesen[1].kostenproha, 0.0);
    QCOMPARE(f.zustand->zufall.randSeed, zufallVorher);
    QCOMPARE(aktiv(*f), kSimuliert);
    QVERIFY(f.d().simuliert);
  }
};

QTEST_MAIN(TestKosten)
#include "test_kosten.moc"
