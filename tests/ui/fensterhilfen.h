#pragma once
// Helpers for the window's tests: a recorder for messages and error boxes, a
// window over hand-made data, small meadow sets, and the gated controls.
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/hauptfenster.h"
#include "ui/programm.h"

namespace talvenir::test {

// Records every message and error box in order instead of showing it.
class Meldungsrekorder : public Meldungen {
 public:
  struct Eintrag {
    bool fehler;
    std::string text;
    bool operator==(const Eintrag&) const = default;
  };
  std::vector<Eintrag> eintraege;
  // Runs while a message "is open", e.g. to look at the window at that moment.
  std::function<void(const Eintrag&)> beimZeigen;

  void nachricht(const std::string& text) override { zeigen({false, text}); }
  void fehler(const std::string& text) override { zeigen({true, text}); }

  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& e : eintraege) t.push_back(e.text);
    return t;
  }

 private:
  void zeigen(Eintrag e) {
    eintraege.push_back(e);
    if (beimZeigen) beimZeigen(eintraege.back());
  }
};

// Meadows 1..n as given; slot 0 stays empty and anzahlwiesen becomes n + 1.
inline void wiesenSetzen(Deklarationen& d, const std::vector<TWiese>& wiesen) {
  d.anzahlwiesen = static_cast<std::int32_t>(wiesen.size()) + 1;
  d.wiesen.assign(1, TWiese{});
  d.wiesen.insert(d.wiesen.end(), wiesen.begin(), wiesen.end());
}

// A window over its own program state, with a message recorder installed.
// With `starten` the start-up steps have run (stub or real data) and the
// state is Regime open; without, the window is as the form builds it.
struct Testfenster {
  std::unique_ptr<Programmzustand> zustand = std::make_unique<Programmzustand>();
  Meldungsrekorder meldungen;
  std::unique_ptr<TForm1> fenster;

  explicit Testfenster(bool starten = true) {
    fenster = starten ? fensterAufbauen(*zustand) : std::make_unique<TForm1>(*zustand);
    fenster->meldungenSetzen(&meldungen);
  }

  Deklarationen& d() { return zustand->deklarationen; }
  TForm1* operator->() { return fenster.get(); }
  TForm1& operator*() { return *fenster; }

  // Shows the window and makes it the active one, so that focus can be tested.
  bool zeigen() {
    fenster->show();
    if (!QTest::qWaitForWindowExposed(fenster.get())) return false;
    QApplication::setActiveWindow(fenster.get());
    return QTest::qWaitForWindowActive(fenster.get());
  }
};

// The eight gated controls in the gating order.
inline QList<QWidget*> gesperrte(const TForm1& f) {
  return {f.btnangebotberechnen, f.txtBudget, f.btnzeigeFlaechen, f.txtPasses,
          f.txtTime,             f.btnSimulate, f.cmbArt,         f.Inzidenz};
}

// The eight gated controls, enabled or not, in the gating order.
inline QList<bool> aktiv(const TForm1& f) {
  QList<bool> a;
  for (const QWidget* w : gesperrte(f)) a << w->isEnabled();
  return a;
}

// The name a gating state has in the workflow.
inline const char* zustandsname(Schaltzustand z) {
  switch (z) {
    case Schaltzustand::RegimeOffen: return "Regime open";
    case Schaltzustand::KostenBereit: return "Costs ready";
    case Schaltzustand::ZahlungBereit: return "Payment ready";
    case Schaltzustand::WiesenGezeigt: return "Meadows shown";
    case Schaltzustand::Simuliert: return "Simulated";
  }
  return "?";
}

// A number a chart shows at an axis, and where it is drawn.
struct Achsenzahl {
  QString text;
  QRectF platz;
};

// The numbers a chart shows at one axis, as it draws them: the texts below
// its plot area from left to right (Qt::AlignBottom) or left of it from
// bottom to top (Qt::AlignLeft), the axis caption and empty texts (which draw
// nothing) left out. The chart lays itself out first.
inline std::vector<Achsenzahl> achsenzahlen(Diagramm* diagramm, Qt::Alignment seite) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  const QRectF flaeche = diagramm->chart()->plotArea();
  const QString titel = (seite == Qt::AlignBottom ? diagramm->BottomAxis() : diagramm->LeftAxis())->titleText();
  std::vector<Achsenzahl> zahlen;
  for (QGraphicsItem* element : diagramm->scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(element);
    if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty() || text->toPlainText() == titel) {
      continue;
    }
    const QRectF platz = text->sceneBoundingRect();
    const QPointF mitte = platz.center();
    const bool unten = platz.top() >= flaeche.bottom() && mitte.x() >= flaeche.left() - 20 &&
                       mitte.x() <= flaeche.right() + 20;
    const bool links = platz.right() <= flaeche.left() && mitte.y() >= flaeche.top() - 20 &&
                       mitte.y() <= flaeche.bottom() + 20;
    if ((seite == Qt::AlignBottom && unten) || (seite == Qt::AlignLeft && links)) {
      zahlen.push_back({text->toPlainText(), platz});
    }
  }
  std::sort(zahlen.begin(), zahlen.end(), [seite](const Achsenzahl& a, const Achsenzahl& b) {
    return seite == Qt::AlignBottom ? a.platz.center().x() < b.platz.center().x()
                                    : a.platz.center().y() > b.platz.center().y();
  });
  return zahlen;
}

inline QStringList texte(const std::vector<Achsenzahl>& zahlen) {
  QStringList t;
  for (const Achsenzahl& z : zahlen) t << z.text;
  return t;
}

}  // namespace talvenir::test
