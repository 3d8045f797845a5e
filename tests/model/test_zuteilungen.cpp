// Counts every allocation of the program, to show that a simulation allocates
// its working state at entry and nothing inside its loops over runs, years,
// weeks and meadows.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "model/ecolmodel.h"

namespace {
std::atomic<long> zuteilungen{0};
}  // namespace

// The replacements pair malloc with free themselves; GCC still takes a free
// inside operator delete for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t groesse) {
  ++zuteilungen;
  if (void* p = std::malloc(groesse == 0 ? 1 : groesse)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t groesse) { return ::operator new(groesse); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { ::operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }
#pragma GCC diagnostic pop

namespace talvenir {
namespace {

// Allocations of one simulation of `laeufe` runs of `jahre` years on four
// meadows whose populations last, after a first simulation has sized the
// model arrays.
long zuteilungenEinerSimulation(int laeufe, int jahre) {
  auto d = std::make_unique<Deklarationen>();
  const int n = 5;
  d->anzahlwiesen = n;
  d->wiesen.assign(n, TWiese{});
  groesseSetzen(d->zielanteil, n, n);
  groesseSetzen(d->transmission, n, n);
  const int zellen[] = {0, 5, 40, 150, 400};
  for (int i = 1; i < n; ++i) {
    d->wiesen[static_cast<std::size_t>(i)].flaeche = zellen[i] / 25.0;
    d->wiesen[static_cast<std::size_t>(i)].regime = 1;
    for (int j = 1; j < n; ++j) {
      if (i == j) continue;
      d->zielanteil[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 1.0f / 3.0f;
      d->transmission[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 0.6f;
    }
  }
  d->mahdregime = {3, 1, 6};
  d->durchlaeufe = laeufe;
  d->simjahre = jahre;
  EcolModelZustand m;
  EcolProcedures g;
  PlattformZufall u;
  u.setzen(13579);
  StillerFortschritt bar;
  simulieren(*d, m, g, u, bar);
  const long vorher = zuteilungen.load();
  simulieren(*d, m, g, u, bar);
  EXPECT_GT(d->flaechebesetzttel[static_cast<std::size_t>(jahre)], 0.0) << "populations must last";
  return zuteilungen.load() - vorher;
}

TEST(Zuteilungen, DoNotGrowWithRunsAndYears) {
  const long klein = zuteilungenEinerSimulation(2, 10);
  const long gross = zuteilungenEinerSimulation(6, 40);
  EXPECT_GT(klein, 0);  // the working state
  EXPECT_EQ(gross, klein);
}

}  // namespace
}  // namespace talvenir
