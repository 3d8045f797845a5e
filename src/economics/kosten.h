#pragma once
// The cost of the chosen mowing regime on every meadow: yield class, cost per
// hectare and total cost.
#include <cstdint>
#include <functional>

#include "model/deklarationen.h"
#include "platform/zufall.h"

namespace talvenir {

// Every cost calculation restarts the uniform generator here, so one regime
// always gives the same costs and the first simulation after it the same stream.
inline constexpr std::uint32_t kKostenSaat = 13579;

// The noise half-width in euros that "2. Calculate costs" and the budget sweep pass.
inline constexpr std::int32_t kKostenStreuung = 50;

// Shown by the window after a regime list without a choice has been reported.
inline constexpr const char* kKeineNeuenKosten = "No new cost calculations";

// a when a > b, otherwise b (b on a tie).
double maxwert(double a, double b);

// 1 below 0.75 ha, 2 below 1.5 ha, 3 from 1.5 ha on.
int groessenklasse(double flaeche);

// The yield class rule: a soil index of at most 40 is low yield; a richer soil
// is high yield below 250 m or when wet. A dry meadow at 250 m or more keeps
// its class.
void ertragsklasseSetzen(TWiese& wiese);

// Gives meadows 1 .. anzahlwiesen - 1, in order, their yield class, `kostenproha`
// and `kostengesamt` for the regime that `mahdregimelesen` returns: the base
// cost of the meadow's size class, yield class and regime plus 100 plus a
// whole-euro noise from -streuung to +streuung (one draw per meadow after the
// generator is set to kKostenSaat), never below 0. The regime is read once per
// meadow and copied into `mahdregime`.
//
// Returns false, at once, when the first read gives `jahre` 0 (the reader has
// reported which list lacks a choice): the generator is then at kKostenSaat,
// meadow 1 has its yield class, `mahdregime` is 0, 0, 0 and every cost is as
// it was. Leaves promoted flags, payment, budget, total payment and
// `simuliert` alone; the window applies its gating state afterwards.
// `streuung` must be 0 or more.
bool kostenberechnen(Deklarationen& d, PlattformZufall& zufall, std::int32_t streuung,
                     const std::function<TMahdregime()>& mahdregimelesen);

}  // namespace talvenir
