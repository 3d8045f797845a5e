/*
 * Rebuilds each meadow's cost per ha from its cell count plus fixed-seed noise, then searches for
 * the highest uniform payment per ha that still fits a budget.
 */
#include "oekonomie.h"

#include <cmath>

#include "platform/zufall.h"

namespace regiongen {

int groessenklasse(int zellen) {
  // 25 cells make one ha: 18 cells are 0.72 ha (class 1), 30 cells class 2, 40 cells class 3.
  const double flaeche = zellen / 25.0;
  if (flaeche < 0.75) return 1;
  if (flaeche < 1.5) return 2;
  return 3;
}

std::array<int, kWiesen + 1> kostenrauschen() {
  talvenir::PlattformZufall z;
  z.setzen(13579);
  std::array<int, kWiesen + 1> r{};
  for (int i = 1; i <= kWiesen; ++i) r[i] = static_cast<int>(z.ganz(101));
  return r;
}

std::vector<double> kostenProHa(const std::vector<int>& zellen) {
  const auto r = kostenrauschen();
  std::vector<double> c(kWiesen + 1, 0.0);
  for (int i = 1; i <= kWiesen; ++i) {
    // The cost is base plus 50 plus noise, floored at zero: class 2 with noise 30 gives 110.162 +
    // 100 + 30 - 50 = 190.162.
    const long double roh = static_cast<long double>(kGrundkosten[groessenklasse(zellen[i])]) + 100 + r[i] - 50;
    c[i] = static_cast<double>(roh > 0 ? roh : 0.0L);
  }
  return c;
}

Angebot angebotSuchen(const std::vector<double>& kosten, const std::vector<int>& zellen, double budget) {
  Angebot e;
  std::vector<double> flaeche(kWiesen + 1);
  for (int i = 1; i <= kWiesen; ++i) flaeche[i] = zellen[i] / 25.0;
  for (int i = 1; i <= kWiesen; ++i)
    if (e.deckel < kosten[i]) e.deckel = std::llrintl(static_cast<long double>(kosten[i]) - 0.500001L) + 1;
  std::int32_t p = 0;
  double gesamt = 0.0;
  do {
    ++p;
    gesamt = 0.0;
    for (int i = 1; i <= kWiesen; ++i)
      if (kosten[i] < p) gesamt = static_cast<double>(gesamt + static_cast<long double>(p) * flaeche[i]);
  } while (!(gesamt > budget || p == e.deckel));
  // The loop stops one step past the last payment that fits, or at the cap, so the payment kept is
  // one lower.
  --p;
  gesamt = 0.0;
  for (int i = 1; i <= kWiesen; ++i)
    if (kosten[i] < p) {
      gesamt = static_cast<double>(gesamt + static_cast<long double>(p) * flaeche[i]);
      ++e.gefoerdert;
    }
  e.zahlung = p;
  e.gesamt = gesamt;
  return e;
}

}  // namespace regiongen
