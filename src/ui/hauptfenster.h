#pragma once
// The program's one window: its 48 components, the handlers of their events,
// the routines that fill it, and the gating of the workflow's steps.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <utility>

#include "platform/fehler.h"
#include "platform/fortschritt.h"
#include "platform/meldungen.h"
#include "ui/programmzustand.h"
#include "ui/steuerelemente.h"

class QFrame;

namespace talvenir {

// The five states of the eight gated controls.
enum class Schaltzustand {
  RegimeOffen,    // all off; simuliert false
  KostenBereit,   // steps 3a/3b on; simuliert false
  ZahlungBereit,  // steps 3a/3b and 4 on; simuliert false
  WiesenGezeigt,  // steps 3 to 5 on, step 6 as simuliert says; simuliert unchanged
  Simuliert,      // all on; simuliert true
};

// A window number: fixed notation with `dezimalen` decimals at six
// significant digits and the user's locale decimal separator.
QString fensterText(long double wert, int dezimalen);

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds every component with its form values and runs FormCreate. The
  // window stays hidden, in the state the form gives it, until shown.
  explicit TForm1(Programmzustand& zustand, QWidget* eltern = nullptr);
  ~TForm1() override;

  // The components, in the form's order; each QObject carries its name as
  // objectName. Series live inside their charts.
  Zellentabelle* StringGrid1;
  QPushButton* btnDateienLaden;
  QLineEdit* txtAngebot;
  QPushButton* Button2;
  QPushButton* btnzeigeFlaechen;
  QPushButton* btnKostenladen;
  Auswahlliste* cmbGefJahre;
  Auswahlliste* cmbGefMonate;
  Auswahlliste* cmbgefWochen;
  QFrame* Panel1;
  Beschriftung* Label4;
  Beschriftung* Label1;
  Beschriftung* lblGesamtkosten;
  Beschriftung* Label2;
  QLineEdit* txtBudget;
  QPushButton* btnangebotberechnen;
  QPushButton* Ende;
  QPushButton* btnSimulate;
  QLineEdit* txtPasses;
  Beschriftung* Label3;
  Beschriftung* Label5;
  QLineEdit* txtTime;
  QPushButton* Inzidenz;
  Auswahlliste* cmbArt;
  Diagramm* Chart1;
  QLineSeries* Series1;
  QLineSeries* Series2;
  QLineSeries* Series3;
  QPushButton* btnOccupancy;
  QPushButton* btnExtinction;
  Bildfeld* Image2;
  Bildfeld* Image3;
  Fortschrittsbalken* ProgressBar1;
  QPushButton* btnkonnektladen;
  QScrollArea* ScrollBox1;
  Bildfeld* Image4;
  Zoomregler* TrackBar1;
  Beschriftung* lblZoom;
  Beschriftung* Label10;
  Beschriftung* Label11;
  QPushButton* btnberechnekosten;
  Beschriftung* Label6;
  Diagramm* Chart2;
  QLineSeries* Series4;
  QLineSeries* Series5;
  QLineSeries* Series6;
  Beschriftung* Label7;
  Beschriftung* Label8;

  // The published methods, in their order of declaration. Handlers bound to
  // an event take the sending control; they run inside `ereignis`.
  void btnDateienLadenClick(QObject* Sender);
  void wiesenladen();
  void wiesenanzeigen();
  void PixelLaden();
  void FormCreate(QObject* Sender);
  void patchesladen();
  void kostenladen();
  void kostenberechnen(std::int32_t streuung);
  void konnektivitaetberechnen();
  void Button2Click(QObject* Sender);
  void btnKostenladenClick(QObject* Sender);
  void btnzeigeFlaechenClick(QObject* Sender);
  void btnangebotberechnenClick(QObject* Sender);
  void EndeClick(QObject* Sender);
  void btnSimulateClick(QObject* Sender);
  void InzidenzClick(QObject* Sender);
  void btnOccupancyClick(QObject* Sender);
  void btnExtinctionClick(QObject* Sender);
  void writekonfigClick(QObject* Sender);
  void btnkonnektladenClick(QObject* Sender);
  void Image4MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void TrackBar1Change(QObject* Sender);
  void txtAngebotChange(QObject* Sender);
  void btnberechnekostenClick(QObject* Sender);
  void konnektladen();
  void showoccupancy();
  void cmbGefJahreChange(QObject* Sender);
  void cmbgefWochenChange(QObject* Sender);
  void cmbGefMonateChange(QObject* Sender);
  void zeigeregion();

  // Switches the eight gated controls one after another in the gating order
  // (btnangebotberechnen, txtBudget, btnzeigeFlaechen, txtPasses, txtTime,
  // btnSimulate, cmbArt, Inzidenz), then sets `simuliert` as the state says.
  // Every routine that switches the gating does so after all its other work.
  void schaltzustandAnwenden(Schaltzustand zustand);

  // Runs a handler at the edge of an event: an error of the runtime that ends
  // it is shown in the error box, the rest of the handler is skipped and the
  // window goes on. Any other standard exception is shown the same way, so
  // that no handler can end the program. Every bound event runs through here.
  template <class Handler>
  void ereignis(Handler&& handler) noexcept;

  Programmzustand& zustand() { return zustand_; }

  // Modal messages and the error box. The window shows message boxes unless
  // another implementation is installed (tests record instead); nullptr goes
  // back to the message boxes. The window does not own what is installed.
  Meldungen& meldungen() { return *meldungen_; }
  void meldungenSetzen(Meldungen* meldungen);

  // ProgressBar1 as the simulation drives it.
  Fortschritt& fortschritt() { return *ProgressBar1; }

 protected:
  // Closing the window ends the program exactly as "Quit" does.
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void komponentenAnlegen();
  void ereignisseBinden();
  void fehlerZeigen(const char* text) noexcept;
  void kartengroesseAnpassen();

  Programmzustand& zustand_;
  std::unique_ptr<Meldungen> qtMeldungen_;
  Meldungen* meldungen_;
  QWidget* karteninhalt_ = nullptr;  // the scroll box's content, holding Image4
};

template <class Handler>
void TForm1::ereignis(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (const PlattformFehler& fehler) {
    fehlerZeigen(fehler.what());
  } catch (const std::bad_alloc&) {
    fehlerZeigen("Out of memory");
  } catch (const std::exception& fehler) {
    // A core routine refusing a state outside its bounds (a fault of the
    // program, not of the user's input) ends the handler the same way, with
    // its own text, instead of ending the program without a word.
    fehlerZeigen(fehler.what());
  }
}

// Reads the regime from the three lists. The first list without a choice, in
// the order frequency, second cut, first cut, gets its message and the focus,
// and the result is all zeros; otherwise the regime by the item tables, after
// applying Regime open.
TMahdregime mahdregimelesen(TForm1& Form1);

// Draws the incidence map of the species chosen in cmbArt with its legends.
void inzidenzanzeigen(TForm1& Form1);

// The species chosen in cmbArt: 0 M. nausithous, 1 M. teleius, 2 both.
std::uint8_t artwahl(TForm1& Form1);

// The messages after a simulation, from the mean occupied areas of the last
// simulated year: one species below 10 ha, or both with the advice after
// them; none when both reach 10 ha.
void ueberlebensmeldungen(Meldungen& meldungen, double nausithous, double teleius);

}  // namespace talvenir
