#pragma once
// The plain implementation of the model's random numbers, of the weekly
// dispersal and of the simulation: every uniform drawn one at a time from the
// 55-value table, every formula evaluated as written, nothing cached beyond
// the cache of `binomial` itself. It is slow (minutes for the largest
// simulation) and kept as the oracle that the fast routines of
// ecol_procedures, dispersal_procedures and ecolmodel are compared against,
// bit for bit and draw for draw.
#include <array>
#include <cstdint>

#include "model/deklarationen.h"
#include "model/ecol_procedures.h"
#include "model/ecolmodel.h"
#include "platform/fortschritt.h"
#include "platform/zufall.h"

namespace talvenir::einfach {

class EcolProcedures {
 public:
  // The next uniform value in [0, 1): a table value times 2.5e-7. A negative
  // seed re-initialises the table first and is then set to 1.
  double zufallszahl(std::int32_t& saat);

  // Number of successes in n trials with probability pp, as a whole number
  // held in a double.
  double binomial(double pp, std::int32_t n, std::int32_t& saat);

  // The generator's table, indices and draw count.
  Zufallszustand zustand() const { return {zufallstabelle, zufallsindex1, zufallsindex2, ziehungen}; }

  // Uniforms drawn since construction.
  std::uint64_t ziehungen = 0;

  // Module state, zero when the program starts.
  std::array<double, 56> zufallstabelle{};  // [1..55]
  std::int32_t zufallsindex1 = 0;
  std::int32_t zufallsindex2 = 0;
  Binomialspeicher binomialspeicher;
};

// The weekly dispersal, one binomial draw after the other.
void ausbreitung(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, Wiesenzahlen& abwanderer,
                 Wiesenzahlen& zuwanderer);

// One year and one run of the current species, and the whole simulation, as
// their fast counterparts in ecolmodel.h but on the plain generator and the
// plain dispersal.
void jahrSimulieren(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                    Simulationsstand& s, std::int32_t r, std::int32_t jahr);
std::int32_t laufSimulieren(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                            Simulationsstand& s, std::int32_t r);
void simulieren(Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                Fortschritt& ProgressBar1);

}  // namespace talvenir::einfach
