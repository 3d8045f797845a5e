// Bad input at every edit and list of the window, on the compiled-in region
// after a whole session (regime, costs, payment, promoted meadows, a
// simulation): text that is no whole number in the budget, runs and years,
// numbers at the ends of the 32-bit range, and text typed into the lists.
// Each brings its message or the error box, and the program goes on in the
// state it must be in; nothing else changes and nothing is lost.
#include <QLocale>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "abnahme_benutzer.h"
#include "abnahme_fenster.h"
#include "fensterhilfen.h"

using namespace talvenir;
using namespace talvenir::test;

namespace {

// Everything the user can see or the next step builds on.
struct Abbild {
  QList<bool> gesperrte;
  bool simuliert = false;
  QMap<QString, QString> texte;   // captions and edits by name
  QMap<QString, int> listen;      // chosen item by list
  QMap<QString, bool> sichtbar;   // the controls that appear with the maps
  QStringList tabelle;
  QList<QList<QPointF>> diagramm;
  QImage karte, legendeLinks, legendeRechts;
  std::int32_t budget = 0, angebot = 0, durchlaeufe = 0, simjahre = 0;
  double gesamtkosten = 0, zoom = 0;
  TMahdregime mahdregime;
  std::vector<std::array<double, 6>> wiesen;  // flag, cost per ha, total cost, three incidences
  std::array<double, kMaxJahre + 1> naus{}, tel{}, beide{};
  std::uint64_t ziehungen = 0;
};

Abbild aufnehmen(TForm1& f, const Programmzustand& z) {
  const Deklarationen& d = z.deklarationen;
  Abbild a;
  a.gesperrte = aktiv(f);
  a.simuliert = d.simuliert;
  for (const QLineEdit* e : {f.txtBudget, f.txtPasses, f.txtTime, f.txtAngebot}) a.texte[e->objectName()] = e->text();
  for (const QLabel* l : {static_cast<QLabel*>(f.Label1), static_cast<QLabel*>(f.lblGesamtkosten),
                          static_cast<QLabel*>(f.lblZoom)}) {
    a.texte[l->objectName()] = l->text();
  }
  for (const Auswahlliste* l : {f.cmbGefJahre, f.cmbGefMonate, f.cmbgefWochen, f.cmbArt}) {
    a.listen[l->objectName()] = l->itemIndex();
    a.texte[l->objectName()] = l->currentText();
  }
  for (const QWidget* w : {static_cast<QWidget*>(f.Label6), static_cast<QWidget*>(f.Label10),
                           static_cast<QWidget*>(f.Label11), static_cast<QWidget*>(f.TrackBar1)}) {
    a.sichtbar[w->objectName()] = w->isVisible();
  }
  for (int r = 0; r < f.StringGrid1->rowCount(); ++r) {
    for (int c = 0; c < f.StringGrid1->colCount(); ++c) a.tabelle << f.StringGrid1->cell(c, r);
  }
  a.diagramm = {f.Series1->points(), f.Series2->points(), f.Series3->points()};
  a.karte = f.Image4->picture();
  a.legendeLinks = f.Image2->picture();
  a.legendeRechts = f.Image3->picture();
  a.budget = d.budget;
  a.angebot = d.angebot;
  a.durchlaeufe = d.durchlaeufe;
  a.simjahre = d.simjahre;
  a.gesamtkosten = d.gesamtkosten;
  a.zoom = d.zoom;
  a.mahdregime = d.mahdregime;
  for (std::size_t k = 1; k < d.wiesen.size(); ++k) {
    const TWiese& w = d.wiesen[k];
    a.wiesen.push_back({double(w.regime), w.kostenproha, w.kostengesamt, w.inzidenznausithous, w.inzidenzteleius,
                        w.inzidenzbeide});
  }
  a.naus = d.flaechebesetztnaus;
  a.tel = d.flaechebesetzttel;
  a.beide = d.flaechebesetztbeide;
  a.ziehungen = z.zufall.ziehungen;
  return a;
}

// What differs between two pictures of the program, by name.
QStringList unterschiede(const Abbild& a, const Abbild& b) {
  QStringList u;
  const auto pruefen = [&u](bool gleich, const char* was) {
    if (!gleich) u << QString::fromLatin1(was);
  };
  pruefen(a.gesperrte == b.gesperrte, "gated controls");
  pruefen(a.simuliert == b.simuliert, "simuliert");
  for (auto it = a.texte.begin(); it != a.texte.end(); ++it) {
    if (b.texte.value(it.key()) != it.value()) u << "text of " + it.key() + ": '" + b.texte.value(it.key()).left(40) + "'";
  }
  pruefen(a.listen == b.listen, "chosen items");
  pruefen(a.sichtbar == b.sichtbar, "visible map controls");
  pruefen(a.tabelle == b.tabelle, "meadow table");
  pruefen(a.diagramm == b.diagramm, "chart");
  pruefen(a.karte == b.karte, "map");
  pruefen(a.legendeLinks == b.legendeLinks && a.legendeRechts == b.legendeRechts, "legends");
  pruefen(a.budget == b.budget && a.angebot == b.angebot && a.gesamtkosten == b.gesamtkosten, "payment figures");
  pruefen(a.durchlaeufe == b.durchlaeufe && a.simjahre == b.simjahre, "runs and years");
  pruefen(a.zoom == b.zoom, "zoom");
  pruefen(a.mahdregime.jahre == b.mahdregime.jahre && a.mahdregime.zweitschnitt == b.mahdregime.zweitschnitt &&
              a.mahdregime.woche == b.mahdregime.woche,
          "regime");
  pruefen(a.wiesen == b.wiesen, "meadow records");
  pruefen(a.naus == b.naus && a.tel == b.tel && a.beide == b.beide, "results");
  pruefen(a.ziehungen == b.ziehungen, "platform generator");
  return u;
}

QString meldungenText(const Meldungsrekorder& m) {
  QStringList t;
  for (const auto& e : m.eintraege) {
    t << (e.fehler ? QStringLiteral("error box: ") : QString()) + QString::fromStdString(e.text).left(80);
  }
  return t.join(" | ");
}

QStringList ueberlebensmeldungen(const Deklarationen& d) {
  const double n = d.flaechebesetztnaus[static_cast<std::size_t>(d.simjahre)];
  const double t = d.flaechebesetzttel[static_cast<std::size_t>(d.simjahre)];
  if (n < 10.0 && t < 10.0) {
    return {"Butterflies do not survive",
            "Increase budget and/or try a butterfly-friendly mowing regime (see Model - Ecological module - Results)"};
  }
  if (n < 10.0) return {"M. nausithous does not survive"};
  if (t < 10.0) return {"M. teleius does not survive"};
  return {};
}

QStringList texteVon(const Meldungsrekorder& m) {
  QStringList t;
  for (const auto& e : m.eintraege) t << (e.fehler ? QStringLiteral("error box: ") : QString()) + QString::fromStdString(e.text);
  return t;
}

// The texts that no whole number can be read from. The lists get the kinds
// of text (letters, non-Latin, overlong, none); the edits get every one.
struct Unlesbar {
  const char* name;
  QString text;
  bool einfuegen;   // pasted instead of typed
  bool fuerListen;  // also typed into the regime lists
};
std::vector<Unlesbar> unlesbareTexte() {
  return {
      {"empty", QString(), false, false},
      {"letters", QStringLiteral("abc"), false, true},
      {"decimal fraction", QStringLiteral("12.5"), false, false},
      {"one above the 32-bit range", QStringLiteral("2147483648"), false, false},
      {"one below the 32-bit range", QStringLiteral("-2147483649"), false, false},
      {"very long digits, pasted", QString(40000, QLatin1Char('9')), true, true},
      {"umlaut", QStringLiteral("zw\u00F6lf"), false, true},
      {"full-width digits", QStringLiteral("\uFF11\uFF12"), false, false},
      {"digits outside the basic plane", QStringLiteral("\U0001D7CF\U0001D7D0"), false, true},
  };
}

}  // namespace

class TestAbnahmeEingaben : public QObject {
  Q_OBJECT

  std::unique_ptr<Testfenster> f_;

  Deklarationen& d() { return f_->d(); }
  TForm1& fenster() { return **f_; }

  // The session up to a simulation: "Every year", "No second cut", "Last week
  // of May"; budget 1000; the promoted meadows; 2 runs of 10 years.
  void bisZurSimulation() {
    TForm1& f = fenster();
    QVERIFY(waehlenMitMaus(f.cmbGefJahre, 0));
    QVERIFY(waehlenMitMaus(f.cmbGefMonate, 0));
    QVERIFY(waehlenMitMaus(f.cmbgefWochen, 1));
    klicken(f.btnberechnekosten);
    tippen(f.txtBudget, QStringLiteral("1000"));
    klicken(f.btnangebotberechnen);
    klicken(f.btnzeigeFlaechen);
    tippen(f.txtPasses, QStringLiteral("2"));
    tippen(f.txtTime, QStringLiteral("10"));
    klicken(f.btnSimulate);
    QVERIFY(waehlenMitMaus(f.cmbArt, 0));
    klicken(f.Inzidenz);
    f_->meldungen.eintraege.clear();
  }

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale::c());
    f_ = std::make_unique<Testfenster>();
    QVERIFY(f_->zeigen());
  }

  // Every case starts after the same session; a case that moved the program
  // on (or failed) has it run again.
  void init() {
    TForm1& f = fenster();
    const bool bereit = d().simuliert && aktiv(f) == muster(Schaltzustand::Simuliert, true) &&
                        f.txtPasses->text() == "2" && f.txtTime->text() == "10" && f.txtBudget->text() == "1000" &&
                        f.Label1->text().endsWith("164") && f.cmbgefWochen->itemIndex() == 1;
    if (!bereit) bisZurSimulation();
    f_->meldungen.eintraege.clear();
    QVERIFY(d().simuliert);
    QCOMPARE(aktiv(f), muster(Schaltzustand::Simuliert, true));
  }

  // Text that is no whole number, in each of the three edits, brings the
  // error box naming the text, and nothing else: no search, no simulation,
  // no caption, the gating and `simuliert` as they were. The edit keeps what
  // was typed.
  void keineGanzzahl_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("einfuegen");
    const std::pair<const char*, const char*> paare[] = {
        {"txtBudget", "btnangebotberechnen"}, {"txtPasses", "btnSimulate"}, {"txtTime", "btnSimulate"}};
    for (const auto& [edit, knopf] : paare) {
      for (const Unlesbar& u : unlesbareTexte()) {
        QTest::addRow("%s, %s", edit, u.name) << edit << knopf << u.text << u.einfuegen;
      }
    }
  }

  void keineGanzzahl() {
    QFETCH(QString, edit);
    QFETCH(QString, knopf);
    QFETCH(QString, text);
    QFETCH(bool, einfuegen);
    TForm1& f = fenster();
    auto* e = f.findChild<QLineEdit*>(edit);
    const Abbild vorher = aufnehmen(f, *f_->zustand);

    if (einfuegen) {
      talvenir::test::einfuegen(e, text);
    } else {
      tippen(e, text);
    }
    // An edit holds at most 32767 characters; the error names what it holds.
    const QString gehalten = text.left(e->maxLength());
    QCOMPARE(e->text(), gehalten);
    klicken(f.findChild<QPushButton*>(knopf));

    QCOMPARE(f_->meldungen.eintraege.size(), std::size_t{1});
    QVERIFY(f_->meldungen.eintraege[0].fehler);
    QCOMPARE(QString::fromStdString(f_->meldungen.eintraege[0].text),
             "'" + gehalten + "' is not a valid integer value.");
    Abbild erwartet = vorher;
    erwartet.texte[edit] = gehalten;
    const QStringList u = unterschiede(erwartet, aufnehmen(f, *f_->zustand));
    QVERIFY2(u.isEmpty(), qPrintable(u.join(", ")));
    QCOMPARE(dauerzustandVerletzt(f), QStringList{});

    // The program goes on: the corrected edit works at once.
    f_->meldungen.eintraege.clear();
    tippen(e, edit == "txtBudget" ? QStringLiteral("1000") : edit == "txtPasses" ? QStringLiteral("2") : QStringLiteral("10"));
    klicken(f.findChild<QPushButton*>(knopf));
    QVERIFY2(std::none_of(f_->meldungen.eintraege.begin(), f_->meldungen.eintraege.end(),
                          [](const auto& m) { return m.fehler; }),
             qPrintable(meldungenText(f_->meldungen)));
    QVERIFY(gezeigterZustand(f, d().simuliert).has_value());
  }

  // Numbers at the ends of the 32-bit range are whole numbers: the budget
  // below 2 gets "Number must be > 1" and the search runs with 1000; runs and
  // years out of range get their message and the nearer bound, and the
  // simulation runs with it.
  void grenzenDesZahlbereichs_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("meldungen");  // before any survival message
    QTest::addColumn<QString>("danach");          // the edit afterwards
    QTest::addColumn<QString>("zahlung");         // Label1 afterwards
    const QString p164 = QStringLiteral("=> Payment per hectare = \u20AC164");
    QTest::newRow("budget -2147483648") << "txtBudget" << "-2147483648" << QStringList{"Number must be > 1"} << "1000"
                                        << p164;
    QTest::newRow("budget 2147483647") << "txtBudget" << "2147483647" << QStringList{} << "2147483647"
                                       << "=> Payment per hectare = \u20AC317";
    QTest::newRow("runs -2147483648") << "txtPasses" << "-2147483648"
                                      << QStringList{"Number must be between 2 and 100"} << "2" << p164;
    QTest::newRow("years -2147483648") << "txtTime" << "-2147483648"
                                       << QStringList{"Number must be between 10 and 100"} << "10" << p164;
    QTest::newRow("years 2147483647") << "txtTime" << "2147483647"
                                      << QStringList{"Number must be between 10 and 100"} << "100" << p164;
  }

  void grenzenDesZahlbereichs() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QStringList, meldungen);
    QFETCH(QString, danach);
    QFETCH(QString, zahlung);
    TForm1& f = fenster();
    auto* e = f.findChild<QLineEdit*>(edit);
    tippen(e, text);
    if (edit == "txtBudget") {
      klicken(f.btnangebotberechnen);
      QCOMPARE(texteVon(f_->meldungen), meldungen);
      QCOMPARE(aktiv(f), muster(Schaltzustand::ZahlungBereit, false));
      QVERIFY(!d().simuliert);
      QCOMPARE(tabelleWeichtAb(f, d()), QList<int>{});
      const int gefoerdert =
          static_cast<int>(std::count_if(d().wiesen.begin() + 1, d().wiesen.end(), [](const TWiese& w) { return w.regime == 1; }));
      QCOMPARE(gefoerdert, danach == "1000" ? 1 : 344);
    } else {
      klicken(f.btnSimulate);
      const int n = static_cast<int>(meldungen.size());
      QCOMPARE(texteVon(f_->meldungen).mid(0, n), meldungen);
      QCOMPARE(texteVon(f_->meldungen).mid(n), ueberlebensmeldungen(d()));
      QCOMPARE(aktiv(f), muster(Schaltzustand::Simuliert, true));
      QVERIFY(d().simuliert);
      QCOMPARE(edit == "txtPasses" ? d().durchlaeufe : d().simjahre, danach.toInt());
      QCOMPARE(f.Series1->count(), d().simjahre - 4);
      QCOMPARE(f.ProgressBar1->maximum(), 2 * d().durchlaeufe + 1);
      QVERIFY(e->hasFocus());
    }
    QCOMPARE(e->text(), danach);
    QCOMPARE(f.Label1->text(), zahlung);
    QCOMPARE(dauerzustandVerletzt(f), QStringList{});
  }

  // Typing into a regime list is a change of that list: all gated controls go
  // off and `simuliert` is cleared, with no message; what the earlier steps
  // show stays. A text that names no item is no choice, so the next "2.
  // Calculate costs" names that list and computes nothing; picking the item
  // again brings the costs back.
  void inRegimelistenTippen_data() {
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("einfuegen");
    QTest::addColumn<QString>("meldung");
    const std::pair<const char*, const char*> listen[] = {{"cmbGefJahre", "Please select year"},
                                                          {"cmbGefMonate", "Please select month"},
                                                          {"cmbgefWochen", "Please select week"}};
    for (const auto& [l, meldung] : listen) {
      for (const Unlesbar& u : unlesbareTexte()) {
        if (!u.fuerListen) continue;
        QTest::addRow("%s, %s", l, u.name) << l << u.text << u.einfuegen << meldung;
      }
      QTest::addRow("%s, deleted", l) << l << QString() << false << meldung;
    }
  }

  void inRegimelistenTippen() {
    QFETCH(QString, liste);
    QFETCH(QString, text);
    QFETCH(bool, einfuegen);
    QFETCH(QString, meldung);
    TForm1& f = fenster();
    auto* l = f.findChild<Auswahlliste*>(liste);
    const int gewaehlt = l->itemIndex();
    Abbild erwartet = aufnehmen(f, *f_->zustand);

    if (einfuegen) {
      talvenir::test::einfuegen(l->lineEdit(), text);
    } else {
      tippen(l->lineEdit(), text);
    }
    QCOMPARE(texteVon(f_->meldungen), QStringList{});
    erwartet.gesperrte = muster(Schaltzustand::RegimeOffen, false);
    erwartet.simuliert = false;
    erwartet.texte[liste] = text.left(l->lineEdit()->maxLength());
    erwartet.listen[liste] = -1;
    QCOMPARE(l->count(), liste == "cmbGefJahre" ? 3 : liste == "cmbGefMonate" ? 4 : 14);
    QStringList u = unterschiede(erwartet, aufnehmen(f, *f_->zustand));
    QVERIFY2(u.isEmpty(), qPrintable(u.join(", ")));

    // Costs name the list; the costs, the table and the flags stay. The
    // regime is read as no choice and the generator set to its seed.
    klicken(f.btnberechnekosten);
    QCOMPARE(texteVon(f_->meldungen), (QStringList{meldung, "No new cost calculations"}));
    erwartet.mahdregime = TMahdregime{};
    Abbild nachher = aufnehmen(f, *f_->zustand);
    nachher.ziehungen = erwartet.ziehungen;
    u = unterschiede(erwartet, nachher);
    QVERIFY2(u.isEmpty(), qPrintable(u.join(", ")));

    f_->meldungen.eintraege.clear();
    QVERIFY(waehlenMitMaus(l, gewaehlt));
    klicken(f.btnberechnekosten);
    QCOMPARE(texteVon(f_->meldungen), QStringList{});
    QCOMPARE(aktiv(f), muster(Schaltzustand::KostenBereit, false));
    QCOMPARE(d().mahdregime, (TMahdregime{1, 0, 0}));
    QCOMPARE(dauerzustandVerletzt(f), QStringList{});
  }

  // Typing the name of another item (in any case) and going on to "2.
  // Calculate costs" takes that item as the choice, as picking it would.
  void eintragsnamenTippen() {
    TForm1& f = fenster();
    tippen(f.cmbGefJahre->lineEdit(), QStringLiteral("every THIRD year"));
    QCOMPARE(f.cmbGefJahre->itemIndex(), -1);
    klicken(f.btnberechnekosten);
    QCOMPARE(texteVon(f_->meldungen), QStringList{});
    QCOMPARE(f.cmbGefJahre->currentText(), QStringLiteral("Every third year"));
    QCOMPARE(f.cmbGefJahre->itemIndex(), 2);
    QCOMPARE(d().mahdregime, (TMahdregime{3, 0, 0}));
    QCOMPARE(aktiv(f), muster(Schaltzustand::KostenBereit, false));
  }

  // A list that has no item chosen yet stays without one whatever is typed
  // into it, so "2. Calculate costs" names it and computes nothing.
  void tippenOhneWahl() {
    Testfenster g;
    QVERIFY(g.zeigen());
    waehlenMitTasten(g->cmbGefJahre, 2);
    tippen(g->cmbGefMonate->lineEdit(), QStringLiteral("Second cut after 5 weeks"));
    tippen(g->cmbgefWochen->lineEdit(), QStringLiteral("\u00C9t\u00E9"));
    QCOMPARE(g->cmbGefMonate->itemIndex(), -1);
    const QStringList tabelle = [&] {
      QStringList t;
      for (int r = 1; r < 348; ++r) t << g->StringGrid1->cell(9, r);
      return t;
    }();
    klicken(g->btnberechnekosten);
    QCOMPARE(texteVon(g.meldungen), (QStringList{"Please select month", "No new cost calculations"}));
    QCOMPARE(aktiv(*g), muster(Schaltzustand::RegimeOffen, false));
    for (int r = 1; r < 348; ++r) QCOMPARE(g->StringGrid1->cell(9, r), tabelle[r - 1]);
  }

  // The species list has no handler: text typed into it changes nothing by
  // itself and is no choice. "Show incidence" then draws, without a message,
  // what it draws when no species is chosen: the first species.
  void inArtenlisteTippen() {
    TForm1& f = fenster();
    QVERIFY(waehlenMitMaus(f.cmbArt, 1));
    klicken(f.Inzidenz);
    const QImage teleius = f.Image4->picture();
    const Abbild vorher = aufnehmen(f, *f_->zustand);
    tippen(f.cmbArt->lineEdit(), QStringLiteral("M. arion \u00FC\u20AC"));
    Abbild erwartet = vorher;
    erwartet.texte["cmbArt"] = QStringLiteral("M. arion \u00FC\u20AC");
    erwartet.listen["cmbArt"] = -1;
    QStringList u = unterschiede(erwartet, aufnehmen(f, *f_->zustand));
    QVERIFY2(u.isEmpty(), qPrintable(u.join(", ")));

    klicken(f.Inzidenz);
    const QImage ohneWahl = f.Image4->picture();
    QVERIFY(waehlenMitMaus(f.cmbArt, 0));
    klicken(f.Inzidenz);
    QVERIFY(ohneWahl == f.Image4->picture());
    QVERIFY(ohneWahl != teleius);
    QCOMPARE(texteVon(f_->meldungen), QStringList{});
    QCOMPARE(aktiv(f), muster(Schaltzustand::Simuliert, true));
  }
};

QTEST_MAIN(TestAbnahmeEingaben)
#include "test_abnahme_eingaben.moc"
