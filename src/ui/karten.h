#pragma once
// The drawing shared by the three maps (region, promoted meadows, incidence):
// map size and pixel layout from the zoom factor, the colour of every cell, the
// legend strips beside the map, and the colours of the incidence classes. The
// window's handlers build the meadow rule of their map, call the drawing and
// hand the finished image to its picture control; nothing here touches the
// clipboard or keeps an image beyond the call.
#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/deklarationen.h"
#include "platform/meldungen.h"

namespace talvenir {

inline constexpr TColor kWeiss = 0xFFFFFF;
// Meadow colours of the promoted-meadow map, also the lightest incidence class.
inline constexpr TColor kGefoerdert = 0xDDFFDD;     // light green
inline constexpr TColor kKonventionell = 0xD5D5FF;  // light red

// Legend strips of the promoted-meadow map: one colour over all four squares.
inline constexpr std::array<TColor, 4> kLegendeKonventionell{kKonventionell, kKonventionell, kKonventionell,
                                                             kKonventionell};
inline constexpr std::array<TColor, 4> kLegendeGefoerdert{kGefoerdert, kGefoerdert, kGefoerdert, kGefoerdert};

// The four incidence shades, darkest (most often occupied) first: the order of
// the legend strips, whose caption reads "frequently - rarely occupied".
inline constexpr std::array<TColor, 4> kInzidenzKonventionell{0x0000D0, 0x0000FF, 0x6CAFFF, kKonventionell};
inline constexpr std::array<TColor, 4> kInzidenzGefoerdert{0x00D000, 0x00FF00, 0xA0FFA0, kGefoerdert};

// A colour $00BBGGRR as Qt's opaque ARGB.
constexpr QRgb qtFarbe(TColor farbe) {
  return 0xFF000000u | ((farbe & 0xFFu) << 16) | (farbe & 0xFF00u) | ((farbe >> 16) & 0xFFu);
}

// The zoom factors of the slider positions -3..2: 1/3, 0.5, 2/3, 1, 2, 3 (1/3
// and 2/3 as the nearest doubles, so 300 times them lies just below 100 and 200).
inline constexpr int kZoomMin = -3;
inline constexpr int kZoomMax = 2;
inline constexpr std::array<double, 6> kZoomFaktoren{1.0 / 3.0, 0.5, 2.0 / 3.0, 1.0, 2.0, 3.0};

// The factor of a slider position; std::out_of_range outside -3..2.
double zoomFaktor(int position);

// "Zoom = 0.33" ... "Zoom = 3.00" with the locale's decimal separator.
std::string zoomBeschriftung(double zoom, const std::string& trennzeichen);

struct Kartengroesse {
  int breite = 0;
  int hoehe = 0;
};

// trunc(500 * zoom) + 1 by trunc(300 * zoom) + 1, the products in extended
// precision: 167 x 100 at 1/3, 501 x 301 at 1, 1501 x 901 at 3.
Kartengroesse kartengroesse(double zoom);

// The colour of a meadow cell whose meadow is k (1..anzahlwiesen - 1).
using Wiesenregel = std::function<TColor(std::int32_t k)>;

// Region map: every meadow white.
Wiesenregel regionRegel();

// Promoted-meadow map: light green where the meadow's `regime` is 1, light red otherwise.
Wiesenregel foerderRegel(const Deklarationen& d);

// Incidence class 1..4 of an incidence: below 0.25, below 0.5, below 0.75, the
// rest; each class holds its lower bound.
int inzidenzklasse(double wert);

// The shade of an incidence for a promoted or a conventional meadow.
TColor inzidenzfarbe(double wert, bool gefoerdert);

// The incidence of the chosen species per meadow slot (slot 0 stays 0).
// `artwahl` is asked once per meadow: 0 M. nausithous, 1 M. teleius, 2 both;
// any other answer leaves the meadow at 0.
std::vector<double> inzidenzwerte(const Deklarationen& d, const std::function<std::uint8_t()>& artwahl);

// Incidence map: the shade of werte[k], promoted when the payment is strictly
// greater than the meadow's cost per ha. `zahlung` is asked for every meadow
// cell, so a payment text that fails to convert ends the drawing at its first
// meadow cell. `d` and `werte` must outlive the rule.
Wiesenregel inzidenzRegel(const Deklarationen& d, const std::vector<double>& werte,
                          std::function<std::int32_t()> zahlung);

// The map at the current `d.zoom`, starting white. Cells are visited x outer,
// y inner. Above zoom 1 a cell is a block of n x n pixels, n = trunc(zoom),
// at columns trunc(x * zoom - a) and rows trunc(y * zoom - b) for a, b from 0
// to n - 1 (a outer); at zoom 1 or below it is the single pixel
// (trunc(x * zoom), trunc(y * zoom)), and the cell painted last wins. Pixels
// outside the image are not drawn.
//
// Colours: a cell of type 1..13 other than 2 takes `farben`[type]; a type-2
// cell takes the rule's colour of the meadow whose `patch` it carries (the
// lowest-numbered one, should two share it); when no meadow carries it, the
// cell takes `farben`[2], the table's own meadow colour, so such land shows as
// meadow yet apart from the inventory's meadows. A cell of type 0 (no land use)
// stays white. A cell whose type lies outside
// 0..13 brings the message "draussen:<type>" through `meldungen`, one per cell
// in visiting order, is painted white, and the drawing goes on.
//
// Every patch number in the map must index `d.patches`. Exceptions of the rule
// pass through and no image is returned.
QImage karteZeichnen(const Deklarationen& d, const Wiesenregel& regel, Meldungen& meldungen);

// An 80 x 20 legend strip: column 0 and row 0 white, then four squares of the
// given colours, 20, 20, 20 and 19 pixels wide and 19 high, left to right.
QImage legendeZeichnen(const std::array<TColor, 4>& farben);

}  // namespace talvenir
