#pragma once
// The progress bar as the simulation sees it: its range, position and step,
// and one step forward. The window implements it with its progress bar.
namespace talvenir {

class Fortschritt {
 public:
  virtual ~Fortschritt() = default;
  virtual void setMax(int wert) = 0;
  virtual void setMin(int wert) = 0;
  virtual void setPosition(int wert) = 0;
  virtual void setStep(int wert) = 0;
  // Advances the position by the step, never beyond Max.
  virtual void stepIt() = 0;
};

// A progress bar that only keeps its numbers: for runs without a window.
class StillerFortschritt : public Fortschritt {
 public:
  int max = 100, min = 0, position = 0, step = 1;
  void setMax(int wert) override { max = wert; }
  void setMin(int wert) override { min = wert; }
  void setPosition(int wert) override { position = wert; }
  void setStep(int wert) override { step = wert; }
  void stepIt() override {
    position += step;
    if (position > max) position = max;
  }
};

}  // namespace talvenir
