#pragma once

#include <QMainWindow>

namespace tessarine {

class QtWindow;

// The program's top-level Qt window; it reports closing and state changes to its QtWindow.
class MainWindowWidget : public QMainWindow {
  public:
    explicit MainWindowWidget(QtWindow& Owner);

  protected:
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

  private:
    QtWindow& Owner_;
};

}  // namespace tessarine
