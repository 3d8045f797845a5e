#pragma once
#include <QMainWindow>

namespace talvenir {

// The program's one window.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
};

}  // namespace talvenir
