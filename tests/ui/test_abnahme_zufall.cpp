// A long, seeded, random sequence of user actions through the program's main
// loop: clicks on controls, list choices by mouse, keys, wheel and typing,
// text typed or pasted into the edits, zoom moves and map clicks. After every
// action the window is checked against what the action must have done: the
// gating state and `simuliert`, the messages and error boxes, the edits, the
// lasting hidden and greyed controls, the meadow table, the map, the chart.
//
// The simulations run on the first 100 meadows of the compiled-in region (with
// the connectivity among them), so that the many simulations a sequence
// brings stay short; everything else is the compiled-in program.
//
// Environment, for longer runs by hand:
//   TALVENIR_ABNAHME_SAAT         seed of the sequence (default 20261212)
//   TALVENIR_ABNAHME_AKTIONEN     number of actions (default 2000)
//   TALVENIR_ABNAHME_WIESEN       meadows kept, 1..347 (default 100)
//   TALVENIR_ABNAHME_WIEDERHOLEN  a file of recorded actions to replay instead
// A failure names the seed and the action and writes the sequence up to it to
// a file that TALVENIR_ABNAHME_WIEDERHOLEN replays.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTextStream>
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>

#include "abnahme_benutzer.h"
#include "abnahme_fenster.h"
#include "fensterhilfen.h"
#include "platform/zahltext.h"
#include "ui/karten.h"

using namespace talvenir;
using namespace talvenir::test;

namespace {

constexpr std::uint64_t kStandardSaat = 20261212;
constexpr int kStandardAktionen = 2000;
constexpr int kStandardWiesen = 100;

const QString kZuKlein = QStringLiteral("Number must be > 1");
const QString kLaeufeBereich = QStringLiteral("Number must be between 2 and 100");
const QString kJahreBereich = QStringLiteral("Number must be between 10 and 100");
const QString kFehlerbox = QStringLiteral("error box: ");

std::int64_t umgebungszahl(const char* name, std::int64_t standard) {
  bool ok = false;
  const qint64 wert = qEnvironmentVariable(name).toLongLong(&ok);
  return ok ? wert : standard;
}

// ---------------------------------------------------------------- texts a user types

// A text with the whole number it means to the program, none if it means none.
struct Eingabe {
  QString text;
  std::optional<std::int64_t> wert;
  int gewicht = 1;
};

const QString kLang = QString(40000, QLatin1Char('7'));  // pasted; an edit keeps 32767 of it

const std::vector<Eingabe>& budgettexte() {
  static const std::vector<Eingabe> t = {
      {"1000", 1000, 10}, {"300", 300, 4},     {"5000", 5000, 4},         {"20000", 20000, 4},
      {"100000", 100000}, {"1000000", 1000000}, {"2147483647", 2147483647}, {"2", 2},
      {"1", 1},           {"0", 0},             {"-5", -5},                {"-2147483648", -2147483648LL},
      {" 1000", 1000},    {"+300", 300},        {"", {}},                  {"abc", {}},
      {"12.5", {}},       {"2147483648", {}},   {"-2147483649", {}},       {"1e3", {}},
      {"zw\u00F6lf", {}}, {"\uFF11\uFF12", {}}, {"1000 ", {}},
  };
  return t;
}

// Runs: mostly 2 or 3; a corrected 100 now and then.
const std::vector<Eingabe>& laeufetexte() {
  static const std::vector<Eingabe> t = {
      {"2", 2, 16}, {"3", 3, 8},     {"1", 1},   {"0", 0},          {"-3", -3},         {"+2", 2},
      {" 3", 3},    {"101", 101},    {"", {}},   {"abc", {}},       {"2.5", {}},        {"2147483648", {}},
      {"\u0663", {}},
  };
  return t;
}

const std::vector<Eingabe>& jahretexte() {
  static const std::vector<Eingabe> t = {
      {"10", 10, 16}, {"11", 11, 4}, {"12", 12, 4}, {"15", 15, 4}, {"9", 9},      {"0", 0},
      {"-1", -1},    {"101", 101},  {"100", 100},  {"", {}},      {"x", {}},     {"10.0", {}},
      {"\uFF12\uFF10", {}},
  };
  return t;
}

// Typed into the lists: item texts, their starts (which the list completes),
// and text no item has.
const QStringList& listentexte() {
  static const QStringList t = {QStringLiteral("e"),
                                QStringLiteral("Every third year"),
                                QStringLiteral("s"),
                                QStringLiteral("Second cut after 6 weeks"),
                                QStringLiteral("2nd week of July"),
                                QStringLiteral("M. teleius"),
                                QStringLiteral("x"),
                                QStringLiteral("Every fourth year"),
                                QStringLiteral("\u00C9t\u00E9 \u20AC"),
                                QString()};
  return t;
}

// The number every text the edits can hold means: what the form gives, what
// the corrections write, and every text typed here.
std::optional<std::optional<std::int64_t>> zahlwert(const QString& text) {
  static const QHash<QString, std::optional<std::int64_t>> werte = [] {
    QHash<QString, std::optional<std::int64_t>> w;
    for (const auto* tabelle : {&budgettexte(), &laeufetexte(), &jahretexte()}) {
      for (const Eingabe& e : *tabelle) w.insert(e.text, e.wert);
    }
    for (const int n : {1000, 10, 20, 2, 100}) w.insert(QString::number(n), n);
    w.insert(kLang.left(32767), std::nullopt);
    return w;
  }();
  const auto it = werte.find(text);
  if (it == werte.end()) return std::nullopt;
  return *it;
}

// ---------------------------------------------------------------- actions

enum class Art { Klick, Mauswahl, Taste, Rad, Tippen, Einfuegen, Kartenklick };

struct Aktion {
  Art art = Art::Klick;
  QString ziel;  // object name
  int zahl = 0;  // item index, key, wheel direction (1 away from the user) or map x
  int zahl2 = 0;  // map y
  QString text;

  QString zeile() const {
    const QString t = QString::fromLatin1(text.toUtf8().toPercentEncoding());
    switch (art) {
      case Art::Klick: return "klick " + ziel;
      case Art::Mauswahl: return QStringLiteral("wahl %1 %2").arg(ziel).arg(zahl);
      case Art::Taste: return QStringLiteral("taste %1 %2").arg(ziel).arg(zahl);
      case Art::Rad: return QStringLiteral("rad %1 %2").arg(ziel).arg(zahl);
      case Art::Tippen: return QStringLiteral("tippe %1 .%2").arg(ziel, t);
      case Art::Einfuegen: return QStringLiteral("einfuegen %1 .%2").arg(ziel, t);
      case Art::Kartenklick: return QStringLiteral("karte Image4 %1 %2").arg(zahl).arg(zahl2);
    }
    return {};
  }

  static std::optional<Aktion> lesen(const QString& zeile) {
    const QStringList teile = zeile.split(' ');
    if (teile.size() < 2) return std::nullopt;
    Aktion a;
    a.ziel = teile[1];
    const QString& art = teile[0];
    const auto zahlAn = [&teile](int i) { return i < teile.size() ? teile[i].toInt() : 0; };
    if (art == "klick") {
      a.art = Art::Klick;
    } else if (art == "wahl" || art == "taste" || art == "rad") {
      a.art = art == "wahl" ? Art::Mauswahl : art == "taste" ? Art::Taste : Art::Rad;
      a.zahl = zahlAn(2);
    } else if (art == "tippe" || art == "einfuegen") {
      a.art = art == "tippe" ? Art::Tippen : Art::Einfuegen;
      if (teile.size() < 3 || !teile[2].startsWith('.')) return std::nullopt;
      a.text = QString::fromUtf8(QByteArray::fromPercentEncoding(teile[2].mid(1).toLatin1()));
    } else if (art == "karte") {
      a.art = Art::Kartenklick;
      a.zahl = zahlAn(2);
      a.zahl2 = zahlAn(3);
    } else {
      return std::nullopt;
    }
    return a;
  }
};

Aktion aktion(Art art, const QString& ziel, int zahl = 0, int zahl2 = 0, const QString& text = {}) {
  Aktion a;
  a.art = art;
  a.ziel = ziel;
  a.zahl = zahl;
  a.zahl2 = zahl2;
  a.text = text;
  return a;
}

// A fixed stream of choices from the seed, the same on every platform.
class Wuerfel {
 public:
  explicit Wuerfel(std::uint64_t saat) : g_(saat) {}
  std::size_t unter(std::size_t n) { return static_cast<std::size_t>(g_() % n); }
  template <class T>
  const T& aus(const std::vector<T>& v) {
    int summe = 0;
    for (const T& e : v) summe += e.gewicht;
    int r = static_cast<int>(unter(static_cast<std::size_t>(summe)));
    for (const T& e : v) {
      if ((r -= e.gewicht) < 0) return e;
    }
    return v.back();
  }

 private:
  std::mt19937_64 g_;
};

// ---------------------------------------------------------------- what the window must show

// The part of the program's state that the actions determine, kept apart
// from the window: after each action the window must agree with it.
struct Erwartung {
  Schaltzustand zustand = Schaltzustand::RegimeOffen;
  bool simuliert = false;
  QMap<QString, QString> edits{{"txtBudget", "1000"}, {"txtPasses", "10"}, {"txtTime", "20"}};
  bool kartensteuerung = false;  // Label6, Label10, TrackBar1 shown by a map of step 4 or 6
  bool inzidenzlegende = false;  // Label11 shown by an incidence map
  bool zoomGezeigt = false;      // lblZoom written by the slider
  QSize karte{501, 301};
  int punkte = 0;
  std::int32_t durchlaeufe = 10, simjahre = 20;
};

QSize groesse(double zoom) {
  const Kartengroesse g = kartengroesse(zoom);
  return {g.breite, g.hoehe};
}

class Ablauf {
 public:
  Ablauf(TForm1& f, Deklarationen& d, Meldungsrekorder& m) : f_(f), d_(d), m_(m) {}

  // Picks an action among those the window offers now.
  Aktion waehlen(Wuerfel& w) {
    struct Moeglich {
      int gewicht;
      std::function<Aktion()> bauen;
    };
    std::vector<Moeglich> m;
    const auto dazu = [&m](int gewicht, std::function<Aktion()> bauen) { m.push_back({gewicht, std::move(bauen)}); };
    const auto klick = [](QWidget* ziel) { return aktion(Art::Klick, ziel->objectName()); };

    // A list: a pick with the mouse or the keys, the wheel, or typing. The
    // regime lists together weigh little against the steps, so that a
    // sequence gets through the workflow often, as a user does.
    const auto listenaktion = [&w](Auswahlliste* l) {
      static const int tasten[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home};
      switch (w.unter(5)) {
        case 0:
        case 1: return aktion(Art::Mauswahl, l->objectName(), int(w.unter(std::size_t(l->count()))));
        case 2: return aktion(Art::Taste, l->objectName(), tasten[w.unter(5)]);
        case 3: return aktion(Art::Rad, l->objectName(), int(w.unter(2)));
        default: {
          QString text = listentexte()[qsizetype(w.unter(std::size_t(listentexte().size())))];
          if (text == l->currentText()) text += QLatin1Char('x');  // always a change
          return aktion(Art::Tippen, l->objectName(), 0, 0, text);
        }
      }
    };
    dazu(3, [this, &w, listenaktion] {
      Auswahlliste* listen[] = {f_.cmbGefJahre, f_.cmbGefMonate, f_.cmbgefWochen};
      return listenaktion(listen[w.unter(3)]);
    });
    // A user picks an item in a regime list that shows none, as the message
    // after "2. Calculate costs" asks.
    QList<Auswahlliste*> ohneWahl;
    for (Auswahlliste* l : {f_.cmbGefJahre, f_.cmbGefMonate, f_.cmbgefWochen}) {
      if (gezeigteWahl(l) == -1) ohneWahl << l;
    }
    if (!ohneWahl.isEmpty()) {
      dazu(5, [&w, ohneWahl] {
        Auswahlliste* l = ohneWahl[qsizetype(w.unter(std::size_t(ohneWahl.size())))];
        return aktion(Art::Mauswahl, l->objectName(), int(w.unter(std::size_t(l->count()))));
      });
    }
    if (f_.cmbArt->isEnabled()) dazu(2, [this, listenaktion] { return listenaktion(f_.cmbArt); });
    const std::pair<QLineEdit*, const std::vector<Eingabe>*> edits[] = {
        {f_.txtBudget, &budgettexte()}, {f_.txtPasses, &laeufetexte()}, {f_.txtTime, &jahretexte()}};
    for (const auto& [e, texte] : edits) {
      if (!e->isEnabled()) continue;
      // A user mends a text that the last click refused more often than not.
      const auto wert = zahlwert(e->text());
      dazu(wert && *wert ? 2 : 6, [&w, e = e, texte = texte] {
        // Now and then a text too long to type, pasted.
        if (w.unter(20) == 0) return aktion(Art::Einfuegen, e->objectName(), 0, 0, kLang);
        return aktion(Art::Tippen, e->objectName(), 0, 0, w.aus(*texte).text);
      });
    }
    // The next step of the workflow weighs most, the steps before it less.
    QPushButton* naechster = f_.btnberechnekosten;
    for (QPushButton* k : {f_.btnangebotberechnen, f_.btnzeigeFlaechen, f_.btnSimulate, f_.Inzidenz}) {
      if (k->isEnabled()) naechster = k;
    }
    if (naechster == f_.btnSimulate && f_.Inzidenz->isEnabled()) naechster = f_.Inzidenz;
    // A button is clicked, or now and then pressed with Space or Return.
    const auto druecken = [&w, klick](QPushButton* k) {
      switch (w.unter(8)) {
        case 0: return aktion(Art::Taste, k->objectName(), Qt::Key_Space);
        case 1: return aktion(Art::Taste, k->objectName(), Qt::Key_Return);
        default: return klick(k);
      }
    };
    for (QPushButton* k : {f_.btnangebotberechnen, f_.btnzeigeFlaechen, f_.btnSimulate, f_.Inzidenz}) {
      if (k->isEnabled()) dazu(k == naechster ? 8 : 3, [k, druecken] { return druecken(k); });
    }
    dazu(naechster == f_.btnberechnekosten ? 8 : 3, [this, druecken] { return druecken(f_.btnberechnekosten); });
    if (f_.TrackBar1->isVisible()) {
      dazu(4, [&w] {
        static const int tasten[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                     Qt::Key_End};
        return aktion(Art::Taste, "TrackBar1", tasten[w.unter(6)]);
      });
      dazu(1, [&w] { return aktion(Art::Rad, "TrackBar1", int(w.unter(2))); });
    }
    dazu(1, [&] {
      const QSize g = f_.Image4->size();
      return aktion(Art::Kartenklick, "Image4", int(w.unter(std::size_t(g.width()))), int(w.unter(std::size_t(g.height()))));
    });
    // A click on a control that is off must do nothing.
    QList<QPushButton*> aus;
    for (QPushButton* k : {f_.btnangebotberechnen, f_.btnzeigeFlaechen, f_.btnSimulate, f_.Inzidenz,
                           f_.btnDateienLaden, f_.btnKostenladen, f_.btnkonnektladen}) {
      if (!k->isEnabled()) aus << k;
    }
    if (!aus.isEmpty()) dazu(1, [&w, aus, klick] { return klick(aus[qsizetype(w.unter(std::size_t(aus.size())))]); });

    int summe = 0;
    for (const Moeglich& x : m) summe += x.gewicht;
    int r = static_cast<int>(w.unter(static_cast<std::size_t>(summe)));
    for (const Moeglich& x : m) {
      if ((r -= x.gewicht) < 0) return x.bauen();
    }
    return m.back().bauen();
  }

  // Runs one action through the widgets and returns what the window shows
  // against what it must show; empty when all agrees.
  QStringList ausfuehren(const Aktion& a) {
    QStringList falsch;
    QWidget* ziel = a.art == Art::Kartenklick ? f_.Image4 : f_.findChild<QWidget*>(a.ziel);
    if (ziel == nullptr) return {"no control " + a.ziel};
    const bool warAn = ziel->isEnabled();
    const std::size_t meldungenVorher = m_.eintraege.size();
    auto* liste = qobject_cast<Auswahlliste*>(ziel);
    // A list's own index: a pick by key or wheel is a change only when it moves it.
    const int indexVorher = liste != nullptr ? liste->currentIndex() : 0;
    const QString listentextVorher = liste != nullptr ? liste->currentText() : QString();
    const int zoomVorher = f_.TrackBar1->value();
    const bool regimeliste = liste != nullptr && liste != f_.cmbArt;

    QStringList erwartet;  // messages, error boxes marked
    Erwartung& e = e_;
    const auto regimeOffen = [&e] {
      e.zustand = Schaltzustand::RegimeOffen;
      e.simuliert = false;
    };
    const auto zoomGezeichnet = [&] {
      e.zoomGezeigt = true;
      e.kartensteuerung = true;
      e.inzidenzlegende = true;
      e.karte = groesse(zoomFaktor(f_.TrackBar1->value()));
    };

    auto* knopf = qobject_cast<QPushButton*>(ziel);
    switch (a.art) {
      case Art::Klick:
        klicken(ziel);
        if (!warAn) break;
        geklickt(knopf, erwartet, falsch);
        break;
      case Art::Mauswahl:
        if (liste == nullptr) return {a.ziel + " is no list"};
        if (!waehlenMitMaus(liste, a.zahl)) falsch << "the list " + a.ziel + " did not open and close";
        if (liste->itemIndex() != a.zahl) falsch << QStringLiteral("%1 shows item %2").arg(a.ziel).arg(liste->itemIndex());
        if (regimeliste) regimeOffen();
        break;
      case Art::Taste:
        if (knopf != nullptr) {
          // Space or Return on the focused button; a disabled one never has the focus.
          if (!warAn) return {"a key for " + a.ziel + ", which is off"};
          knopf->setFocus();
          QTest::keyClick(knopf, static_cast<Qt::Key>(a.zahl));
          geklickt(knopf, erwartet, falsch);
        } else if (ziel == f_.TrackBar1) {
          zoomTaste(f_.TrackBar1, static_cast<Qt::Key>(a.zahl));
          zoomGezeichnet();  // a released key always redraws
        } else {
          liste->setFocus();
          QTest::keyClick(liste, static_cast<Qt::Key>(a.zahl));
          if (regimeliste && liste->currentIndex() != indexVorher) regimeOffen();
        }
        break;
      case Art::Rad:
        mausrad(ziel, a.zahl == 1);
        if (ziel == f_.TrackBar1) {
          if (f_.TrackBar1->value() != zoomVorher) zoomGezeichnet();
        } else if (regimeliste && liste->currentIndex() != indexVorher) {
          regimeOffen();
        }
        break;
      case Art::Tippen:
      case Art::Einfuegen: {
        auto* edit = liste != nullptr ? liste->lineEdit() : qobject_cast<QLineEdit*>(ziel);
        if (edit == nullptr) return {a.ziel + " takes no text"};
        if (a.art == Art::Tippen) {
          tippen(edit, a.text);
        } else {
          einfuegen(edit, a.text);
        }
        if (liste == nullptr) {
          e.edits[a.ziel] = a.text.left(edit->maxLength());
        } else if (regimeliste && !(a.text.isEmpty() && listentextVorher.isEmpty())) {
          // Every typed character is a change of the list; deleting nothing is none.
          regimeOffen();
        }
        break;
      }
      case Art::Kartenklick:
        QTest::mouseClick(f_.Image4, Qt::LeftButton, {}, QPoint(a.zahl, a.zahl2));
        break;
    }

    ++zustaende[zustandsname(e_.zustand)];
    QStringList gezeigt;
    for (std::size_t i = meldungenVorher; i < m_.eintraege.size(); ++i) {
      gezeigt << (m_.eintraege[i].fehler ? kFehlerbox : QString()) + QString::fromStdString(m_.eintraege[i].text);
    }
    if (gezeigt != erwartet) falsch << "messages [" + kuerzen(gezeigt) + "], expected [" + kuerzen(erwartet) + "]";
    falsch << vergleichen();
    return falsch;
  }

  // "Quit" ends the main loop.
  void beenden() { klicken(f_.Ende); }

 private:
  static QString kuerzen(const QStringList& l) {
    QStringList k;
    for (const QString& s : l) k << (s.size() > 60 ? s.left(60) + "..." : s);
    return k.join(" | ");
  }

  // What a click (or a key that presses the button) on an enabled button must do.
  void geklickt(QPushButton* knopf, QStringList& erwartet, QStringList& falsch) {
    if (knopf == f_.btnberechnekosten) {
      klickKosten(erwartet, falsch);
    } else if (knopf == f_.btnangebotberechnen) {
      klickZahlung(erwartet, falsch);
    } else if (knopf == f_.btnzeigeFlaechen) {
      e_.zustand = Schaltzustand::WiesenGezeigt;
      e_.kartensteuerung = true;
      e_.karte = groesse(d_.zoom);
      flaggenPruefen(falsch);
    } else if (knopf == f_.btnSimulate) {
      klickSimulation(erwartet);
    } else if (knopf == f_.Inzidenz) {
      e_.kartensteuerung = true;
      e_.inzidenzlegende = true;
      e_.karte = groesse(d_.zoom);
    } else {
      falsch << "pressed " + (knopf != nullptr ? knopf->objectName() : QStringLiteral("no button")) +
                    ", which should be off";
    }
  }

  // A list has a choice when its field shows one of its items, whatever it
  // showed before the click (a typed item name is taken as the choice when
  // the button takes the focus).
  static int gezeigteWahl(const Auswahlliste* l) {
    for (int i = 0; i < l->count(); ++i) {
      if (l->itemText(i) == l->currentText()) return i;
    }
    return -1;
  }

  void klickKosten(QStringList& erwartet, QStringList& falsch) {
    const std::pair<Auswahlliste*, const char*> listen[] = {{f_.cmbGefJahre, "Please select year"},
                                                            {f_.cmbGefMonate, "Please select month"},
                                                            {f_.cmbgefWochen, "Please select week"}};
    for (const auto& [l, meldung] : listen) {
      if (gezeigteWahl(l) == -1) {
        erwartet << QString::fromLatin1(meldung) << QStringLiteral("No new cost calculations");
        return;
      }
    }
    const TMahdregime regime{gezeigteWahl(f_.cmbGefJahre) + 1, static_cast<std::uint8_t>(gezeigteWahl(f_.cmbGefMonate)),
                             gezeigteWahl(f_.cmbgefWochen) - 1};
    if (!(d_.mahdregime == regime)) falsch << QStringLiteral("costs for another regime than the lists show");
    e_.zustand = Schaltzustand::KostenBereit;
    e_.simuliert = false;
  }

  void klickZahlung(QStringList& erwartet, QStringList& falsch) {
    const QString text = e_.edits["txtBudget"];
    const auto wert = zahlwert(text);
    if (!wert) {
      falsch << "the oracle does not know the budget text '" + text.left(40) + "'";
      return;
    }
    if (!*wert) {
      erwartet << kFehlerbox + "'" + text + "' is not a valid integer value.";
      return;
    }
    if (**wert <= 1) {
      erwartet << kZuKlein;
      e_.edits["txtBudget"] = QStringLiteral("1000");
    }
    const QString praefix = QStringLiteral("=> Payment per hectare = \u20AC");
    if (!f_.Label1->text().startsWith(praefix)) {
      falsch << "Label1 reads '" + f_.Label1->text() + "'";
      return;
    }
    bool ok = false;
    const int zahlung = f_.Label1->text().mid(praefix.size()).toInt(&ok);
    if (!ok || zahlung < 0) falsch << "Label1 reads '" + f_.Label1->text() + "'";
    // No affordable payment: the payment edit refuses 0 and takes 60.
    if (zahlung == 0) erwartet << kZuKlein;
    const QString angebot = zahlung > 0 ? QString::number(zahlung) : QStringLiteral("60");
    if (f_.txtAngebot->text() != angebot) falsch << "txtAngebot holds " + f_.txtAngebot->text() + ", not " + angebot;
    if (d_.budget != (**wert <= 1 ? 1000 : **wert)) falsch << QStringLiteral("budget %1").arg(d_.budget);
    e_.zustand = Schaltzustand::ZahlungBereit;
    e_.simuliert = false;
    flaggenPruefen(falsch);
  }

  void klickSimulation(QStringList& erwartet) {
    const auto lesen = [&](const char* edit, std::int32_t unten, std::int32_t oben, const QString& meldung,
                           std::int32_t& ziel) {
      const QString text = e_.edits[edit];
      const auto wert = zahlwert(text);
      if (!wert || !*wert) {
        erwartet << kFehlerbox + "'" + text + "' is not a valid integer value.";
        return false;
      }
      std::int64_t n = **wert;
      if (n < unten || n > oben) {
        erwartet << meldung;
        n = n > oben ? oben : unten;
        e_.edits[edit] = QString::number(n);
      }
      ziel = static_cast<std::int32_t>(n);
      return true;
    };
    if (!lesen("txtPasses", 2, 100, kLaeufeBereich, e_.durchlaeufe)) return;
    if (!lesen("txtTime", 10, 100, kJahreBereich, e_.simjahre)) return;
    const double n = d_.flaechebesetztnaus[static_cast<std::size_t>(e_.simjahre)];
    const double t = d_.flaechebesetzttel[static_cast<std::size_t>(e_.simjahre)];
    if (n < 10.0 && t < 10.0) {
      erwartet << QStringLiteral("Butterflies do not survive")
               << QStringLiteral("Increase budget and/or try a butterfly-friendly mowing regime (see Model - "
                                 "Ecological module - Results)");
    } else if (n < 10.0) {
      erwartet << QStringLiteral("M. nausithous does not survive");
    } else if (t < 10.0) {
      erwartet << QStringLiteral("M. teleius does not survive");
    }
    e_.zustand = Schaltzustand::Simuliert;
    e_.simuliert = true;
    e_.punkte = e_.simjahre - 4;
    ++simulationen;
  }

  // After the payment steps every meadow is promoted exactly when the payment
  // in the hidden edit lies above its cost per hectare.
  void flaggenPruefen(QStringList& falsch) {
    const std::int32_t zahlung = strToInt(f_.txtAngebot->text().toStdString());
    for (std::size_t k = 1; k < d_.wiesen.size(); ++k) {
      const TWiese& w = d_.wiesen[k];
      if (w.regime != (zahlung > w.kostenproha ? 1 : 0)) {
        falsch << QStringLiteral("meadow %1 flagged %2 at payment %3 and cost %4")
                      .arg(k)
                      .arg(w.regime)
                      .arg(zahlung)
                      .arg(w.kostenproha);
        return;
      }
    }
  }

  // The window against the expectation, whatever the action was.
  QStringList vergleichen() {
    QStringList falsch;
    const std::optional<Schaltzustand> zustand = gezeigterZustand(f_, d_.simuliert);
    if (!zustand) {
      QString a;
      for (const bool b : aktiv(f_)) a += b ? '1' : '0';
      falsch << QStringLiteral("the gated controls %1 with simuliert %2 form no gating state").arg(a).arg(d_.simuliert);
    } else if (aktiv(f_) != muster(e_.zustand, e_.simuliert) || d_.simuliert != e_.simuliert) {
      falsch << QStringLiteral("gating state %1 (simuliert %2), expected %3 (simuliert %4)")
                    .arg(zustandsname(*zustand))
                    .arg(d_.simuliert)
                    .arg(zustandsname(e_.zustand))
                    .arg(e_.simuliert);
    }
    falsch << dauerzustandVerletzt(f_);
    for (const QWidget* w : {static_cast<QWidget*>(f_.Label6), static_cast<QWidget*>(f_.Label10),
                             static_cast<QWidget*>(f_.TrackBar1)}) {
      if (w->isVisible() != e_.kartensteuerung) falsch << w->objectName() + (w->isVisible() ? " shown" : " hidden");
    }
    if (f_.Label11->isVisible() != e_.inzidenzlegende) falsch << QStringLiteral("Label11 visibility");
    for (auto it = e_.edits.begin(); it != e_.edits.end(); ++it) {
      const QString ist = f_.findChild<QLineEdit*>(it.key())->text();
      if (ist != it.value()) falsch << it.key() + " holds '" + ist.left(40) + "', expected '" + it.value().left(40) + "'";
    }
    bool ok = false;
    if (f_.txtAngebot->text().toInt(&ok) < 1 || !ok) falsch << "payment edit holds " + f_.txtAngebot->text();
    const QList<int> zeilen = tabelleWeichtAb(f_, d_);
    if (!zeilen.isEmpty()) falsch << QStringLiteral("meadow table row %1 shows the wrong regime").arg(zeilen.front());
    if (f_.StringGrid1->rowCount() != d_.anzahlwiesen) falsch << QStringLiteral("meadow table rows");
    if (f_.Image4->picture().size() != e_.karte || f_.Image4->size() != e_.karte) {
      falsch << QStringLiteral("map %1 x %2, expected %3 x %4")
                    .arg(f_.Image4->picture().width())
                    .arg(f_.Image4->picture().height())
                    .arg(e_.karte.width())
                    .arg(e_.karte.height());
    }
    const QString zoomtext =
        e_.zoomGezeigt ? QString::fromStdString(zoomBeschriftung(d_.zoom, QLocale().decimalPoint().toStdString())) : QString();
    if (f_.lblZoom->text() != zoomtext) falsch << "lblZoom reads '" + f_.lblZoom->text() + "'";
    if (e_.zoomGezeigt && d_.zoom != zoomFaktor(f_.TrackBar1->value())) falsch << QStringLiteral("zoom factor");
    for (const QLineSeries* s : {f_.Series1, f_.Series2, f_.Series3}) {
      if (s->count() != e_.punkte) falsch << QStringLiteral("%1 has %2 points").arg(s->name()).arg(s->count());
    }
    if (d_.durchlaeufe != e_.durchlaeufe || d_.simjahre != e_.simjahre) {
      falsch << QStringLiteral("runs %1 and years %2").arg(d_.durchlaeufe).arg(d_.simjahre);
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w != &f_ && w->isVisible()) falsch << "a window is left open: " + QString::fromLatin1(w->metaObject()->className());
    }
    return falsch;
  }

  TForm1& f_;
  Deklarationen& d_;
  Meldungsrekorder& m_;
  Erwartung e_;

 public:
  int simulationen = 0;
  QMap<QString, int> zustaende;  // actions that ended in each gating state
};

// Keeps meadows 1..anzahl of the loaded region and the connectivity among
// them; the table and the region map show that region.
void regionVerkleinern(TForm1& f, int anzahl) {
  Deklarationen& d = f.zustand().deklarationen;
  d.anzahlwiesen = anzahl + 1;
  d.wiesen.resize(static_cast<std::size_t>(anzahl + 1));
  groesseSetzen(d.zielanteil, anzahl + 1, anzahl + 1);
  groesseSetzen(d.transmission, anzahl + 1, anzahl + 1);
  f.wiesenanzeigen();
  f.zeigeregion();
}

}  // namespace

class TestAbnahmeZufall : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  void zufaelligeAktionen() {
    const auto saat = static_cast<std::uint64_t>(umgebungszahl("TALVENIR_ABNAHME_SAAT", kStandardSaat));
    const int wiesen = static_cast<int>(std::clamp<std::int64_t>(umgebungszahl("TALVENIR_ABNAHME_WIESEN", kStandardWiesen), 1, 347));
    int anzahl = static_cast<int>(umgebungszahl("TALVENIR_ABNAHME_AKTIONEN", kStandardAktionen));
    std::vector<Aktion> vorgabe;
    const QString wiederholen = qEnvironmentVariable("TALVENIR_ABNAHME_WIEDERHOLEN");
    if (!wiederholen.isEmpty()) {
      QFile datei(wiederholen);
      QVERIFY2(datei.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(wiederholen));
      QTextStream ein(&datei);
      while (!ein.atEnd()) {
        const QString zeile = ein.readLine();
        if (zeile.isEmpty() || zeile.startsWith('#')) continue;
        const auto a = Aktion::lesen(zeile);
        QVERIFY2(a.has_value(), qPrintable("unreadable action: " + zeile));
        vorgabe.push_back(*a);
      }
      anzahl = static_cast<int>(vorgabe.size());
    }
    qInfo("seed %llu, %d actions, %d meadows%s", static_cast<unsigned long long>(saat), anzahl, wiesen,
          wiederholen.isEmpty() ? "" : qPrintable(", replaying " + wiederholen));

    Programmzustand programm;
    Meldungsrekorder meldungen;
    QStringList protokoll;
    QString fehler;
    int simulationen = 0;
    QTimer::singleShot(0, [&] {
      TForm1* f = hauptfenster();
      QVERIFY(f != nullptr && QTest::qWaitForWindowExposed(f));
      QApplication::setActiveWindow(f);
      QVERIFY(QTest::qWaitForWindowActive(f));
      f->meldungenSetzen(&meldungen);
      Ablauf ablauf(*f, programm.deklarationen, meldungen);
      Wuerfel wuerfel(saat);
      for (int i = 0; i < anzahl; ++i) {
        const Aktion a = vorgabe.empty() ? ablauf.waehlen(wuerfel) : vorgabe[static_cast<std::size_t>(i)];
        protokoll << a.zeile();
        const QStringList falsch = ablauf.ausfuehren(a);
        if (!falsch.isEmpty()) {
          fehler = QStringLiteral("action %1 of %2, '%3': %4").arg(i + 1).arg(anzahl).arg(a.zeile().left(80), falsch.join("; "));
          QCoreApplication::exit(98);
          return;
        }
      }
      simulationen = ablauf.simulationen;
      for (auto it = ablauf.zustaende.begin(); it != ablauf.zustaende.end(); ++it) {
        qInfo("%5d actions ended in %s", it.value(), qPrintable(it.key()));
      }
      ablauf.beenden();
    });
    QTimer waechter;
    waechter.setSingleShot(true);
    QObject::connect(&waechter, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    waechter.start(30 * 60 * 1000);
    const int code = programmAusfuehren(
        programm, [](const std::string& text) { QFAIL(text.c_str()); },
        [wiesen](TForm1& f) {
          datenLaden(f);
          if (wiesen < 347) regionVerkleinern(f, wiesen);
        });

    if (!fehler.isEmpty()) {
      const QString pfad = QDir::temp().filePath(QStringLiteral("talvenir-abnahme-%1.txt").arg(saat));
      QFile datei(pfad);
      if (datei.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream aus(&datei);
        aus << "# seed " << saat << ", " << wiesen << " meadows; replay with TALVENIR_ABNAHME_WIEDERHOLEN=" << pfad
            << " TALVENIR_ABNAHME_WIESEN=" << wiesen << "\n";
        for (const QString& z : protokoll) aus << z << "\n";
      }
      const QStringList letzte = protokoll.mid(std::max<qsizetype>(0, protokoll.size() - 15));
      QFAIL(qPrintable(QStringLiteral("seed %1: %2\nlast actions:\n  %3\nthe whole sequence is in %4")
                           .arg(saat)
                           .arg(fehler, letzte.join("\n  "), pfad)));
    }
    QCOMPARE(code, 0);
    QVERIFY(hauptfenster() == nullptr);
    qInfo("%d simulations", simulationen);
  }
};

QTEST_MAIN(TestAbnahmeZufall)
#include "test_abnahme_zufall.moc"
