#pragma once
// All state of the running program in one holder: the shared declarations,
// the model's weekly state and random sources. The program owns one and
// hands it to its window by reference; tests build their own over small data.
#include "model/deklarationen.h"
#include "model/ecol_procedures.h"
#include "platform/zufall.h"

namespace talvenir {

struct Programmzustand {
  Deklarationen deklarationen;
  EcolModelZustand modell;
  EcolProcedures ecol;
  PlattformZufall zufall;
};

}  // namespace talvenir
